/*
 * Runs pet cultivation: egg slots, the queue of coming cards, earnings over time and the pets in
 * battle. Accruals are worked out from timestamps whenever `UpdatePetMoney` is called, and battle
 * places are held in each pet's `playd`, where 0 or less means at home.
 */
#include "state/save/save_game_cultivation.h"

#include <algorithm>

#include "foundation/numbers/arithmetic.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

constexpr std::size_t kCardsAhead = 20;

}  // namespace

// An egg due at second 100 with 30 seconds taken off is over at second 70.
Ticks SaveCultivationPetEgg::timeOver() const {
    return SaturatingSubtract(time, SaturatingMultiply(timeAD, kTicksPerSecond));
}

std::shared_ptr<SaveCultivationPetEgg> SaveGameCultivation::freeSaveCultivationPetEgg() const {
    for (const auto& slot : listCultivationPetEgg) {
        if (slot->name.empty()) return slot;
    }
    return nullptr;
}

void SaveGameCultivation::updatelistCollections() {
    while (listCollections.size() < kCardsAhead) {
        const auto* card = ConfigDescription::configGameExplore().GameCultivationConfig.RandomKey();
        // An empty draw ends the top-up; looping on could go on forever.
        if (!card) return;
        listCollections.push_back(card->name);
    }
}

void SaveGameCultivation::UpdatePetMoney(const BigInteger& money, std::int64_t energy, DateTime now) {
    // The first call only starts the clock, so nothing accrues before it.
    if (time_money == 0) time_money = now.ToTicks();
    // When the clock stands still or has gone back, nothing is paid and the stamp stays, but the
    // new rates are still stored.
    if (const DateTime last(time_money); last < now) {
        const std::int64_t seconds = (now - last) / kTicksPerSecond;
        if (pet_money_seconds > 0) pet_money += pet_money_seconds * seconds;
        if (pet_enginer_seconds > 0)
            pet_enginer = SaturatingAdd(pet_enginer, SaturatingMultiply(pet_enginer_seconds, seconds));
        // Only the whole seconds paid are stamped: the fraction left over counts in the next interval, or
        // a garden that accrues every second would lose a part of each.
        time_money += seconds * kTicksPerSecond;
    }
    pet_money_seconds = money;
    pet_enginer_seconds = energy;
}

void SaveGameCultivation::PlayPet(const PetPtr& pet) {
    // The copied list shares its pets with `listCultivationPet`, so the writes to `playd` below
    // reach the saved ones.
    std::vector<PetPtr> team = PetsInPlay();
    std::stable_sort(team.begin(), team.end(),
                     [](const PetPtr& a, const PetPtr& b) { return a->playd < b->playd; });
    // Whoever is not numbered again at the end stays at 0 and is thereby home, be it the pet
    // called back or the one displaced.
    for (const PetPtr& member : team) member->playd = 0;

    if (std::erase(team, pet) == 0) {
        const int places = ConfigDescription::configGameExplore().GameCultivationConfig.count_play_pets;
        if (!team.empty() && std::ssize(team) >= places) team.erase(team.begin());
        team.push_back(pet);
    }
    // Places are renumbered from 1 without gaps. With three places held by A, B and C in that
    // order, sending D leaves A at 0 and gives B 1, C 2 and D 3.
    int place = 0;
    for (const PetPtr& member : team) member->playd = ++place;
}

std::vector<PetPtr> SaveGameCultivation::PetsInPlay() const {
    std::vector<PetPtr> pets = listCultivationPet;
    std::erase_if(pets, [](const PetPtr& pet) { return pet->playd <= 0; });
    return pets;
}

}  // namespace myriad
