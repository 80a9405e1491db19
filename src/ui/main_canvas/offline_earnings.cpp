/*
 * Turns an absence in seconds into an offer, and later pays that offer out. OfflineEarningsFor
 * cuts the absence into whole ticks and fixes the money, essence and evolution points at the rates
 * of that moment. Equipment, fragments and eggs are not in the offer: they are rolled from its
 * tick count when it is paid. Currencies and drops can be paid separately, and a watched video
 * raises the amounts at payment, so the offer itself holds the plain ones.
 */
#include "ui/main_canvas/offline_earnings.h"

#include "engine/core/random.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "state/equipment/drop_pool.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr int kVideoFactor = 2;  ///< Of essence, evolution points and fragments.

const ConfigGame& Tuning() { return ConfigDescription::configHome().configGame; }

// Multiplies before dividing, to keep what small rates would lose: rate 5 over 7 ticks with
// divisor 10 gives 35 / 10 = 3, where dividing first would give 0. A divisor of 0 turns the
// earning off.
BigInteger PerTicks(std::int64_t rate, int ticks, std::int64_t divisor) {
    return divisor == 0 ? BigInteger(0) : BigInteger(rate) * ticks / divisor;
}

void PayMoney(const BigInteger& money) {
    // The toast and the payment share this one result, so the player reads the amount that is
    // added.
    const BigInteger paid = GameState().MoneyReward(money);
    MainCanvasControl::IPopText(Format("离线收益{0}<sprite=0>", BigIntegerExtends::BToS(paid)));
    GameState().AddMoney(paid, MoneySource::kOffline);
}

void PayEvolution(const BigInteger& points) {
    if (points <= 0) return;
    MainCanvasControl::IPopText(Format("离线科技点+{0}", points));
    GameState().dataSave.saveGameBase.evolutionOffline += points;
}

void PayScore(const BigInteger& essence) {
    if (essence <= 0) return;
    const BigInteger paid = GameState().DoubleValueScore(essence);
    MainCanvasControl::IPopText(Format("离线精华收益+{0}", paid));
    GameState().AddScore(paid);
}

void PayEquipment(std::int64_t draws) {
    GlobalRole& state = GameState();
    // The pool's level is one below the highest map level and stops at 0, so levels 0 and 1 both
    // draw from level 0.
    const DropPool pool(std::max<std::int64_t>(state.mapLevelMax() - 1, 0));
    int obtained = 0;
    int sold = 0;
    BigInteger proceeds;
    for (std::int64_t i = 0; i < draws; ++i) {
        const RoleItemPtr item = pool.Draw();
        if (!item) continue;
        item->CheckLock();
        // Runs when the added item is sold at once. It only gathers the price; the sum is paid
        // after the loop in one go. It refers to locals of this loop, so it must not be kept
        // beyond the AddRoleItemQuick call.
        const auto sell = [&] {
            proceeds += item->Price();
            ++sold;
            state.AddAchievementItem(*item->configToolItem);
        };
        state.AddRoleItemQuick(item, {.tip = false, .onSell = sell});
        // Sold items count as obtained too: 10 drops of which 3 were sold read as 10 and 3, not 7
        // and 3.
        ++obtained;
    }
    if (proceeds != 0) {
        proceeds = state.DoubleValueScore(proceeds);
        state.AddScore(proceeds);
    }
    if (obtained == 0) return;
    MainCanvasControl::IPopText(sold == 0
                                    ? Format("累计获得{0}件装备", obtained)
                                    : Format("累计获得{0}件装备,自动出售{1}件装备,累计收益{2}<sprite=1>",
                                             obtained, sold, BigIntegerExtends::BToS(proceeds)));
}

void PayFragments(std::int64_t ticks) {
    // One roll serves the whole absence: a roll of 5 over 12 ticks gives 60.
    const std::int64_t chips = ticks * RuleRandom().Range(2, 10);
    GameState().AddPetChip(chips);
    MainCanvasControl::IPopText(Format("离线获得{0}个能量碎片", GameState().PetChipGain(chips)));
}

void PayEggs(int ticks) {
    constexpr int kKinds = SaveGameCultivation::kPetKinds;
    constexpr int kEggsWithoutBonus = 200;
    // A roll of 0.05 over 120 ticks gives 6 / 3 = 2 eggs. Below 30 ticks even the highest roll
    // stays under one egg.
    int eggs = TruncateToInt(RuleRandom().Range(0.0f, 0.1f) * static_cast<float>(ticks) / 3);
    if (eggs <= 0) return;
    // Half as many again, rounded down: 5 eggs become 7, a single egg stays 1.
    if (GameState().CountPet() < kEggsWithoutBonus) eggs += eggs / 2;
    MainCanvasControl::IPopText(Format("离线获得总计{0}个宠物蛋", eggs));
    if (eggs >= kKinds) {
        for (int kind = 0; kind < kKinds; ++kind) GlobalRole::IAddPetCount(kind, eggs / kKinds);
    }
    // What the even split leaves over goes to random kinds, one at a time. With fewer eggs than
    // kinds the remainder is the whole number, so this loop hands out all of them.
    for (int i = 0; i < eggs % kKinds; ++i) GlobalRole::IAddPetCount(RuleRandom().Range(0, kKinds), 1);
}

/// The most seconds away that count.
int LongestAbsence() {
    // Saturates because a sum that wrapped below zero would cancel the offer.
    return SaturatingAdd(Tuning().moneyOfflineTimeMax, GameState().bonus.nEvolutionOfflineTime);
}

}  // namespace

std::optional<SaveOfflineOffer> OfflineEarningsFor(std::int64_t secondsAway) {
    const GlobalRole& state = GameState();
    const ConfigGame& tuning = Tuning();
    const int seconds = std::min(SaturateToInt(secondsAway), LongestAbsence());
    // Less than one full tick earns nothing. The test of the tick length also guards the division
    // below.
    if (seconds <= 0 || tuning.moneyOfflineTime <= 0 || seconds < tuning.moneyOfflineTime)
        return std::nullopt;
    // With ticks of 60 seconds, 150 seconds away make 2 ticks, and the money below is for 120
    // seconds; the other 30 are dropped.
    const int ticks = seconds / tuning.moneyOfflineTime;

    BigInteger money = state.moneySeconds() * ticks * tuning.moneyOfflineTime;
    if (state.bonus.nEvolutionOfflinePercent > 0)
        money = RaiseByRate(money, state.bonus.nEvolutionOfflinePercent);
    // A divisor of 1 or less leaves the money whole, which also keeps a 0 in the table from
    // dividing.
    if (tuning.moneyOffline > 1) money /= tuning.moneyOffline;
    return SaveOfflineOffer{
        .tickOffline = ticks,
        .offlineMoney = money == 0 ? 1 : money,
        .offlineScore = PerTicks(state.secondsScore(), ticks, tuning.scoreOfflineTick),
        .offlineEvolution = PerTicks(state.evolutionSeconds(), ticks, tuning.evolutionOfflineTick)};
}

void PayOfflineEarnings(const SaveOfflineOffer& offer, bool isLookAD) {
    PayOfflineCurrencies(offer, isLookAD);
    PayOfflineDrops(offer, isLookAD);
}

void PayOfflineCurrencies(const SaveOfflineOffer& offer, bool isLookAD) {
    const int factor = isLookAD ? kVideoFactor : 1;
    // Money takes its video factor from the table, unlike the other two currencies.
    PayMoney(offer.offlineMoney * (isLookAD ? Tuning().doubleAD : 1));
    PayEvolution(offer.offlineEvolution * factor);
    PayScore(offer.offlineScore * factor);
}

void PayOfflineDrops(const SaveOfflineOffer& offer, bool isLookAD) {
    // Two absences of one offer, or a damaged save, draw no more than the longest absence does.
    const int most = Tuning().moneyOfflineTime > 0 ? LongestAbsence() / Tuning().moneyOfflineTime : 0;
    const std::int64_t ticks = std::min(offer.tickOffline, most);
    const int factor = isLookAD ? kVideoFactor : 1;
    // The table value multiplies the draws as it stands: 3 means three times as many, not three
    // percent.
    PayEquipment(ticks * (isLookAD ? Tuning().percentDropWeapon : 1));
    PayFragments(ticks * factor);
    // A video adds no eggs.
    PayEggs(static_cast<int>(ticks));
}

}  // namespace myriad
