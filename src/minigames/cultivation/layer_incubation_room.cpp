/*
 * Ties the egg buttons and slot views to the egg actions: a button click places an egg, a click on
 * a slot view hatches one, and a success ends in Reload, which loads the slot records into the
 * views by index.
 */
#include "minigames/cultivation/layer_incubation_room.h"

#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/egg_actions.h"
#include "minigames/cultivation/perfab_button_egg_control.h"
#include "minigames/cultivation/perfab_eggs_control.h"
#include "minigames/cultivation/pet_records.h"
#include "minigames/cultivation/simgame_cultivation_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void LayerIncubationRoom::OnStart() {
    for (const auto& view : listEggs) view->callback = Bound(*this, &LayerIncubationRoom::OnEventEggs);
    int index = 0;
    for (const auto& button : listButtonEggControl) {
        button->Load(PetRules().IndexPet(index++));
        button->callback = Bound(*this, &LayerIncubationRoom::OnEventButtonEggControl);
    }
}

void LayerIncubationRoom::OnFrame() {
    textSpeedUps->SetText(Format("今日加速:{0}/{1}", PetSave().pet_count_ad_day, PetRules().ad_count));
}

void LayerIncubationRoom::Reload() {
    OpenEggSlots();
    const auto& slots = PetSave().listCultivationPetEgg;
    // Views past the last record load null and show as not yet earned.
    for (std::size_t i = 0; i < listEggs.size(); ++i)
        listEggs[i]->Load(i < slots.size() ? slots[i] : nullptr);
}

void LayerIncubationRoom::OnEventButtonEggControl(const PerfabButtonEggControl& button) {
    // The number of views is the limit, so that the egg lands in a slot the player can see.
    if (!PlaceEgg(*button.configPetCultivation, listEggs.size())) return;
    Reload();
    SimgameCultivationControl::PlayEffect("eggmature");
}

void LayerIncubationRoom::OnEventEggs(PerfabEggsControl& view) {
    if (!view.saveCultivationPetEgg) {
        MainCanvasControl::IPopText("数据错误");
        return;
    }
    const PetPtr pet = HatchEgg(*view.saveCultivationPetEgg);
    if (!pet) return;
    SimgameCultivationControl::PlayEffect("hatchegg");
    layerCultivationControl->UpdatePet(pet, true);
    // Before Reload: the emptied slot would leave the view without the kind whose picture the
    // hatchling needs.
    view.ShowHatchling();
    Reload();
}

}  // namespace myriad
