/*
 * Draws one pet and the marks that the room's selections give it. Load swaps the pet and its
 * picture; the rest is read again each frame, so the room need not tell its heads about a changed
 * selection, level or lock.
 */
#include "minigames/cultivation/perfab_grow_head_control.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/layer_grow_room.h"
#include "minigames/cultivation/pet_sheet.h"

namespace myriad {

void PerfabGrowHeadControl::Load(PetPtr pet) {
    saveCultivationPet = std::move(pet);
    gameObjectUsed->SetShown(saveCultivationPet != nullptr);
    if (!saveCultivationPet) return;
    icon->SetSprite(PetHead(*saveCultivationPet));
    Reload();
}

void PerfabGrowHeadControl::Reload() {
    const PetPtr& pet = saveCultivationPet;
    if (!pet) return;
    textLevel->SetText(PetLevel(*pet));
    textMoneyAdd->SetText(Format("+{0}", pet->money));
    gameObjectPlay->SetShown(pet->playd > 0);
    buttonLock->SetShown(pet->isLock);
    buttonUnlock->SetShown(!pet->isLock);
    gameObjectLight->SetShown(pet == layerGrowRoom->SelectedPet());
    gameObjectAnnex->SetShown(layerGrowRoom->isAnnexStatus());
    gameObjectAnnexSelect->SetShown(pet == layerGrowRoom->FoodPet());
    gameObjectSelected->SetShown(layerGrowRoom->IsMarked(pet));
}

void PerfabGrowHeadControl::OnClick() {
    if (saveCultivationPet && callback) callback(this);
}

void PerfabGrowHeadControl::OnClickLock(bool isLock) {
    // Writes the pet's save record directly and leaves the room's marks alone, so a marked pet can
    // become locked; RebirthPets then refuses it.
    if (saveCultivationPet) saveCultivationPet->isLock = isLock;
}

}  // namespace myriad
