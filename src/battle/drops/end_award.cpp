/*
 * Hands out the rewards at a level's end, shows them on the award panel and reports the victory.
 * Money and essence have fixed rows, while items and pets take the first hidden one. Damage is
 * summed through `AddTotalPower` during the battle and turned into text when the panel opens.
 */
#include "battle/drops/end_award.h"

#include "battle/battle_rules.h"
#include "battle/drops/award_slot.h"
#include "battle/map/perfab_home_map.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"

namespace myriad {
namespace {

constexpr std::size_t kMoneySlot = 0;
constexpr std::size_t kScoreSlot = 1;
constexpr std::size_t kFirstFreeSlot = 2;

/// A player with fewer eggs finds them twice as often.
constexpr std::int64_t kFewEggs = 200;

}  // namespace

void EndAward::AddGameAwardMoney(const BigInteger& money) { ShowSlot(kMoneySlot).ShowMoney(money); }

void EndAward::AddGameAwardScore(const BigInteger& essence) { ShowSlot(kScoreSlot).ShowScore(essence); }

void EndAward::AddGameAwardEquipt() {
    const RoleItemPtr item = map.drops.RandDropItem();
    if (!item) return;
    if (AwardSlot* slot = FreePerfabGiftShow()) slot->ShowRoleItem(item);
    // Outside the check for a slot: a full panel hides the item, but the player still gets it.
    map.drops.Collect(item, map.motherShip->Position());
}

void EndAward::AddPet() {
    const ConfigMonsterLevel& plan = *map.waves.MonsterLevel;
    // With a `dropPetLevel` of 10, pets drop from level 11 on.
    if (plan.dropPetLevel >= map.MapLevelNow) return;
    const ConfigStringOrderValue* drawn =
        GameState().CountPet() < kFewEggs ? plan.RandomPetX2() : plan.RandomPet();
    if (drawn == nullptr) return;
    const ConfigPetCultivation* pet =
        ConfigDescription::configGameExplore().GameCultivationConfig.find(drawn->name);
    if (pet == nullptr) return;
    GameState().AddPetCount(pet->Index, 1);
    if (AwardSlot* slot = FreePerfabGiftShow()) slot->ShowImageText(pet->icon, pet->name);
}

void EndAward::OpenGameEndAward() {
    // Bullets and drones go before the statistics are read, so that none of them can add damage
    // afterwards.
    map.projectiles.DestroyBullets();
    map.projectiles.DestroyDrones();
    map.drops.SettleAll();
    map.team.Withdraw();
    textStatsPower->SetText(Statistics());
    gameObjectEndAward->Show();
    EndLevel();
}

void EndAward::Close() {
    gameObjectEndAward->Hide();
    EndLevel();
}

// Damage is asked for as a negative amount but taken as a positive one: -50 asked and 30 taken add
// 50 to the total and 30 to the real total. Healing leaves the first total alone.
void EndAward::AddTotalPower(const BigInteger& asked, const BigInteger& taken, bool isUVA) {
    if (asked.Sign() < 0) {
        bigTotalPower -= asked;
        if (isUVA) bigTotalAPowerUVA -= asked;
    }
    if (taken.Sign() > 0) bigTotalPowerReal += taken;
}

AwardSlot* EndAward::FreePerfabGiftShow() {
    for (std::size_t i = kFirstFreeSlot; i < listGameEndAwards.size(); ++i) {
        // A shown row counts as taken, and `ShowSlot` claims the row by showing it.
        if (!listGameEndAwards[i]->Owner().IsShown()) return &ShowSlot(i);
    }
    return nullptr;
}

AwardSlot& EndAward::ShowSlot(std::size_t index) {
    // `at` throws if the panel has too few rows.
    AwardSlot& slot = *listGameEndAwards.at(index);
    slot.Owner().Show();
    return slot;
}

std::string EndAward::Statistics() const {
    std::string text = Format("总伤害:{0}<br>有效伤害:{1}", BigIntegerExtends::BToS(bigTotalPower),
                              BigIntegerExtends::BToS(bigTotalPowerReal));
    if (bigTotalAPowerUVA.Sign() > 0) {
        // Drone damage is also part of `bigTotalPower`, so the divisor is above zero here.
        // Multiplying first keeps the fraction: 30 of 120 gives 2500, shown as 25%.
        const BigInteger share = bigTotalAPowerUVA * kRateOne / bigTotalPower;
        text += Format("<br><br>猎人自爆人总伤害<br>{0}(占比{1}%)",
                       BigIntegerExtends::BToS(bigTotalAPowerUVA), RateToPercent(share.ToInt64()));
    }
    return text;
}

void EndAward::EndLevel() {
    AudioEffectManager::Play("successfulcon");
    map.flow.WinAfterBoss();
}

}  // namespace myriad
