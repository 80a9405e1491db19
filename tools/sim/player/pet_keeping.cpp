/*
 * Runs one visit to the pets on the global save. TendPets settles and collects income, then walks
 * the egg slots, hatching ripe eggs and refilling free slots, and at last fills the battle places
 * and spends the fragments. A full house makes room before an egg hatches. Accrue runs both before
 * and after these changes, so it reads the rates of both line-ups.
 */
#include "sim/player/pet_keeping.h"

#include "minigames/cultivation/egg_actions.h"
#include "minigames/cultivation/pet_actions.h"
#include "minigames/cultivation/pet_harvest.h"
#include "minigames/cultivation/pet_records.h"
#include "minigames/pet_income.h"
#include "sim/sitting.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

std::vector<PetPtr>& Pets() { return PetSave().listCultivationPet; }

void Accrue() {
    PetSave().UpdatePetMoney(MoneySecondsOfPets(), EnergySecondsOfPets(), MainCanvasControl::NowTime());
}

/// A pet at home goes to the best pet of its own money grade; with none such, the least one is let go.
void MakeRoom() {
    std::vector<PetPtr> pets = Pets();
    std::ranges::stable_sort(pets, std::greater(),
                             [](const PetPtr& pet) { return std::pair(pet->playd > 0, pet->level); });
    // Walks from the back: pets at home, lowest level first. Each is offered to the pets in
    // battle, then to the highest levels at home.
    for (auto food = pets.rbegin(); food != pets.rend() && (*food)->playd == 0; ++food) {
        for (const PetPtr& pet : pets) {
            if (pet != *food && pet->money == (*food)->money && AnnexPet(pet, *food)) return;
        }
    }
    ReleasePet(*std::ranges::min_element(
        pets, {}, [](const PetPtr& pet) { return std::pair(pet->playd, pet->money); }));
}

void TendSlot(Sitting& sitting, const std::shared_ptr<SaveCultivationPetEgg>& slot) {
    const auto isRipe = [&] { return slot->timeOver() < MainCanvasControl::NowTime().ToTicks(); };
    if (!slot->name.empty()) {
        // The reward keeps the slot alive and holds the egg's time from before the video. Ripeness
        // is checked again below, since watching moves the clock.
        if (!isRipe() && HasSpeedUpsLeft())
            sitting.WatchVideo([slot, due = slot->time] { SpeedUpEgg(*slot, due); });
        if (!isRipe()) return;
        if (std::ssize(Pets()) >= GameState().MaxPetCount()) MakeRoom();
        HatchEgg(*slot);
    }
    for (const ConfigPetCultivation& kind : PetRules().listPet) {
        if (GameState().CountPets(kind.Index) > 0 && PlaceEgg(kind)) return;
    }
}

/// Those in battle come first; the others get what is left once these are at the top.
void SpendFragments(Sitting& sitting) {
    // The least tuple is upgraded next, and false sorts before true: a level 4 pet in battle beats
    // a level 1 pet at home, and those without a further upgrade come last.
    const auto need = [](const PetPtr& pet) {
        return std::tuple(PetRules().UpgradeNeed(pet->level) == nullptr, pet->playd == 0, pet->level);
    };
    while (!Pets().empty() && UpgradePet(*std::ranges::min_element(Pets(), {}, need)))
        sitting.log.NotePurchase();
}

}  // namespace

void TendPets(Sitting& sitting) {
    PetSave().updatelistCollections();
    Accrue();
    CollectPetMoney();
    CollectPetCards();
    RenewSpeedUps(MainCanvasControl::NowTime());
    OpenEggSlots();
    for (const auto& slot : PetSave().listCultivationPetEgg) TendSlot(sitting, slot);
    for (const PetPtr& pet : Pets()) {
        if (pet->playd == 0 && std::ssize(GameState().listPetPlay) < PetRules().count_play_pets)
            SwitchPetBattle(pet);
    }
    SpendFragments(sitting);
    Accrue();
}

}  // namespace myriad
