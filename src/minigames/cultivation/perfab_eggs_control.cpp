/*
 * Shows one slot as locked, free, ripening or ripe. Load fixes the slot and its kind, Refresh then
 * follows the clock each frame, and OnClick sends hatching to the callback and speed-ups to a
 * video.
 */
#include "minigames/cultivation/perfab_eggs_control.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/vt_utils.h"
#include "minigames/cultivation/egg_actions.h"
#include "minigames/cultivation/pet_records.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void PerfabEggsControl::Load(std::shared_ptr<SaveCultivationPetEgg> slot) {
    configPetCultivation = slot ? PetRules().find(slot->name) : nullptr;
    if (configPetCultivation != nullptr) icon->SetSprite(configPetCultivation->icon);
    buttonOpen->SetShown(!slot);
    gameObjectFree->SetShown(slot && slot->name.empty());
    // Moved last, since the tests above still need slot.
    saveCultivationPetEgg = std::move(slot);
    Refresh();
}

void PerfabEggsControl::Refresh() {
    gameObjectEggs->SetShown(configPetCultivation != nullptr);
    if (configPetCultivation == nullptr) return;
    const bool hasClock = MainCanvasControl::isNetworkTime();
    // Zero without a clock keeps buttonOK shown and buttonAD hidden, while isRipe stays false.
    const Ticks left =
        hasClock ? DateTime(saveCultivationPetEgg->timeOver()) - MainCanvasControl::NowTime() : 0;
    const bool isRipe = hasClock && left <= 0;
    if (!isRipe) textTimer->SetText(hasClock ? VTUtils::FormatTime(left / kTicksPerSecond) : "00:00:00");
    gameObjectTimer->SetShown(!isRipe);
    gameObjectRipe->SetShown(isRipe);
    // Without a clock the button stays, to say why nothing hatches.
    buttonOK->SetShown(left <= 0);
    buttonAD->SetShown(left > 0 && HasSpeedUpsLeft());
}

void PerfabEggsControl::OnDisable() { gameObjectHatchling->Hide(); }

void PerfabEggsControl::ShowHatchling() {
    if (configPetCultivation == nullptr) return;
    iconHatchling->SetSprite(configPetCultivation->iconHead);
    // Hidden first, so that Show has an effect even if the last hatchling is still out.
    gameObjectHatchling->Hide();
    gameObjectHatchling->Show();
}

void PerfabEggsControl::OnClick(int code) {
    if (code == kHatch && callback) callback(*this);
    if (code == kSpeedUp && saveCultivationPetEgg) {
        // The callback holds the slot and its time as they are at the start, not this view, which
        // may show another egg or be gone by the time the video ends.
        MainCanvasControl::PlayAD(
            [slot = saveCultivationPetEgg, due = saveCultivationPetEgg->time] { SpeedUpEgg(*slot, due); });
    }
}

}  // namespace myriad
