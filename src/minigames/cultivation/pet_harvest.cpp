/*
 * Pays out what the pets have accrued: money in one sum, energy as card chips. CardsWaiting turns
 * energy into a count, and CollectPetCards goes round once for each, trying the season first and
 * the saved queue after it. Both collectors work directly on the saved record and clear there what
 * they have paid.
 */
#include "minigames/cultivation/pet_harvest.h"

#include <algorithm>

#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "minigames/cultivation/pet_records.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

// Chances per `kRateOne`.
constexpr int kSolarTermChance = 500;
constexpr int kStarSignChance = 100;

RoleCollectionPtr AddChip(const std::string& key) { return GameState().AddCollection(key, 1); }

RoleCollectionPtr AddChipByChance(const std::string& key, int chance) {
    // The empty key is tested first, so no random draw is spent on it.
    return !key.empty() && VTUtils::Random(chance, kRateOne) ? AddChip(key) : nullptr;
}

RoleCollectionPtr AddSeasonalChip(DateTime now) {
    const ConfigCollectionFestival& festival =
        ConfigDescription::configCollection().configCollection.collectionFestival;
    RoleCollectionPtr card;
    if (festival.isOpen && festival.inFestival(now) && festival.CanFestival())
        card = AddChip(festival.RandomCollection());
    // Each later source is tried only when the earlier ones gave no card, so one call adds at most
    // one seasonal chip.
    if (!card) card = AddChipByChance(VTUtils::JieQi(now), kSolarTermChance);
    if (!card) card = AddChipByChance(VTUtils::Zodiac(now), kStarSignChance);
    return card;
}

RoleCollectionPtr AddQueuedChip() {
    std::vector<std::string>& queue = PetSave().listCollections;
    if (queue.empty()) {
        const ConfigStringOrderValue* drawn = PetRules().RandomKey();
        return drawn ? AddChip(drawn->name) : nullptr;
    }
    // Moved out before the erase, which destroys the string that `front()` refers to.
    const std::string key = std::move(queue.front());
    queue.erase(queue.begin());
    return AddChip(key);
}

}  // namespace

bool CollectPetMoney() {
    BigInteger& accrued = PetSave().pet_money;
    if (accrued <= 0) return false;
    GameState().AddMoney(GameState().MoneyReward(accrued));
    // `accrued` is a reference into the save, so this is what keeps the same money from being paid
    // twice.
    accrued = 0;
    return true;
}

std::int64_t CardsWaiting() {
    const ConfigGameCultivationConfig& rules = PetRules();
    return std::min(PetSave().pet_enginer / rules.enginer_open_collections, rules.max_output_collections);
}

void CollectPetCards() {
    const std::int64_t cards = CardsWaiting();
    if (cards <= 0) return;
    SaveGameCultivation& save = PetSave();
    for (std::int64_t i = 0; i < cards; ++i) {
        RoleCollectionPtr card;
        if (MainCanvasControl::isNetworkTime()) card = AddSeasonalChip(MainCanvasControl::NowTime());
        if (!card) card = AddQueuedChip();
        if (card) MainCanvasControl::IPopText(Format("获得藏品[{0}]+1", card->Key()));
        save.updatelistCollections();
    }
    const ConfigGameCultivationConfig& rules = PetRules();
    // At a price of 100 and a limit of 10, 250 energy gives 2 chips and leaves 50, while 1030
    // gives 10 and leaves 0.
    save.pet_enginer =
        cards < rules.max_output_collections ? save.pet_enginer % rules.enginer_open_collections : 0;
}

}  // namespace myriad
