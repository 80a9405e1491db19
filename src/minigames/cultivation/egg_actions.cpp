/*
 * Takes an egg from the player's stock through a slot to a hatched pet, working straight on the
 * records behind PetSave and GameState. PlaceEgg and HatchEgg first ask an obstacle function for a
 * text; a non-empty one is popped up and ends the action before the first write. In between,
 * SpeedUpEgg credits time to the egg, limited by a daily count that RenewSpeedUps resets.
 */
#include "minigames/cultivation/egg_actions.h"

#include <algorithm>

#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/pet_records.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

/// Empty when nothing is in the way.
std::string ObstacleToPlacing(const ConfigPetCultivation& kind, std::size_t slotsShown) {
    if (GameState().CountPets(kind.Index) <= 0) return Format("[{0}]数量不足", kind.name);
    const auto slot = PetSave().freeSaveCultivationPetEgg();
    if (!slot) return "孵化仓不足";
    const auto& slots = PetSave().listCultivationPetEgg;
    // The first free slot may lie beyond the views: with 3 shown and slots 0 to 2 taken, index 3
    // >= 3 refuses, since the egg would land where no view shows it.
    if (static_cast<std::size_t>(std::ranges::find(slots, slot) - slots.begin()) >= slotsShown)
        return "孵化仓已满";
    if (!MainCanvasControl::isNetworkTime()) return std::string(MainCanvasControl::kTextNoClock);
    return {};
}

std::string ObstacleToHatching(const SaveCultivationPetEgg& slot) {
    if (slot.name.empty()) return "数据错误";
    const int places = GameState().MaxPetCount();
    if (std::ssize(PetSave().listCultivationPet) >= places) return Format("最多只能拥有{0}个宠物", places);
    if (!MainCanvasControl::isNetworkTime() || MainCanvasControl::NowTime().ToTicks() <= slot.timeOver())
        return "检查时间错误";
    return {};
}

bool Refuses(const std::string& obstacle) {
    if (!obstacle.empty()) MainCanvasControl::IPopText(obstacle);
    return !obstacle.empty();
}

}  // namespace

int AmountIncubation() { return PetRules().pet_count + GameState().bonus.nEvolutionPetEggsCount; }

void OpenEggSlots() {
    auto& slots = PetSave().listCultivationPetEgg;
    while (std::ssize(slots) < AmountIncubation()) slots.push_back(std::make_shared<SaveCultivationPetEgg>());
}

bool PlaceEgg(const ConfigPetCultivation& kind, std::size_t slotsShown) {
    if (Refuses(ObstacleToPlacing(kind, slotsShown))) return false;
    // Nothing has changed since the check, so this finds the same slot and needs no null test.
    const auto slot = PetSave().freeSaveCultivationPetEgg();
    slot->name = kind.name;
    slot->time = MainCanvasControl::NowTime().AddSeconds(static_cast<double>(kind.GetTimer())).ToTicks();
    GlobalRole::IAddPetCount(kind.Index, -1);
    MainCanvasControl::Instance()->red_IncubationRoom = 0;
    ++GameState().saveAchievement().countPetEggs;
    return true;
}

void RenewSpeedUps(DateTime now) {
    SaveGameCultivation& save = PetSave();
    if (!GameState().dataSave.zone.IsNewDay(now, save.pet_count_ad_time)) return;
    save.pet_count_ad_time = now.ToTicks();
    save.pet_count_ad_day = 0;
}

bool HasSpeedUpsLeft() { return PetSave().pet_count_ad_day < PetRules().ad_count; }

bool SpeedUpEgg(SaveCultivationPetEgg& slot, Ticks due) {
    // While the video ran, the slot may have been emptied and filled again; a new egg normally
    // carries another time. The reward goes to timeAD and leaves time alone, so a second video for
    // the same egg still matches.
    if (slot.name.empty() || slot.time != due || !HasSpeedUpsLeft()) return false;
    slot.timeAD = SaturatingAdd(slot.timeAD, std::int64_t{PetRules().ad_time});
    ++PetSave().pet_count_ad_day;
    return true;
}

PetPtr HatchEgg(SaveCultivationPetEgg& slot) {
    if (Refuses(ObstacleToHatching(slot))) return nullptr;
    const auto pet = std::make_shared<SaveCultivationPet>();
    pet->name = slot.name;
    pet->initEntry();
    PetSave().listCultivationPet.push_back(pet);
    slot.Clear();
    return pet;
}

}  // namespace myriad
