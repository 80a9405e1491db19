/*
 * Shows how many eggs of one kind the player owns and passes a click to the callback. A null kind
 * swaps the button for gameObjectNone and leaves OnFrame and OnClick idle.
 */
#include "minigames/cultivation/perfab_button_egg_control.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/pet_records.h"

namespace myriad {

void PerfabButtonEggControl::Load(const ConfigPetCultivation* kind) {
    configPetCultivation = kind;
    button->Owner().SetShown(kind != nullptr);
    gameObjectNone->SetShown(kind == nullptr);
    if (kind != nullptr) icon->SetSprite(kind->icon);
}

void PerfabButtonEggControl::OnFrame() {
    if (configPetCultivation == nullptr) return;
    // No reload is needed after an egg is placed, because the count is fetched here each frame.
    const std::int64_t eggs = GameState().CountPets(configPetCultivation->Index);
    textName->SetText(Format("{0}X{1}", configPetCultivation->name, eggs));
    button->SetInteractable(eggs > 0);
    redPoint->SetShown(eggs > 0);
}

void PerfabButtonEggControl::OnClick() {
    if (configPetCultivation != nullptr && callback) callback(*this);
}

}  // namespace myriad
