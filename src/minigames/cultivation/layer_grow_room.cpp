/*
 * Lets the player pick pets from a row of heads and upgrade, annex, release or rebirth them or
 * send them to battle. A head click reaches OnEventGrowHead, where the shown panel decides whether
 * the pet becomes selectedPet, foodPet or one of markedPets. Button clicks arrive in OnClick; the
 * handlers leave changes of the save to the pet action functions. After a pet has gone or come,
 * they pass it to simgameCultivationControl, drop their handles to the old pets and run LoadPet
 * and Reload, so that heads and sheet match the save.
 */
#include "minigames/cultivation/layer_grow_room.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/perfab_grow_head_control.h"
#include "minigames/cultivation/pet_actions.h"
#include "minigames/cultivation/pet_records.h"
#include "minigames/cultivation/pet_sheet.h"
#include "minigames/cultivation/simgame_cultivation_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

std::string DescribeUpgrade(const SaveCultivationPet& pet) {
    const ConfigGameCultivationUpgrade* row = PetRules().UpgradeNeed(pet.level);
    if (row == nullptr) return "最高等级";
    if (!row->isBig) return Format("升级<sprite=6>{0}", row->count);
    return Format("升级<sprite=7>{0}", row->count) + Format("(<sprite=6>{0})", PetUpgradePrice(*row));
}

// Stricter than AnnexPet, which would also take a food that raises no entry. A better money grade
// alone does not enable the button.
bool IsWorthDevouring(const SaveCultivationPet& pet, const SaveCultivationPet& food) {
    return pet.annex < PetRules().annex_max && !food.isLock && EntriesRaisedBy(pet, food).any();
}

}  // namespace

void LayerGrowRoom::OnEnable() {
    selectedPet = nullptr;
    LoadPet();
    ShowMode(gameObjectUpgrad);
}

void LayerGrowRoom::OnFrame() {
    textChip->SetText(std::to_string(GameState().PetChip()));
    btnUpgrade->SetInteractable(selectedPet && CanUpgradePet(*selectedPet));
    textUpgrade->SetText(selectedPet ? DescribeUpgrade(*selectedPet) : "升级");
    // foodPet is set only while selectedPet is, and ShowMode clears it, so selectedPet can be
    // dereferenced here.
    btnAnnexOK->SetInteractable(foodPet && IsWorthDevouring(*selectedPet, *foodPet));
    const int needed = PetRules().count_play_reburn;
    textReburn->SetText(Format("选择重生的宠物({0}/{1})", AmountReburns(), needed));
    btnReburnOK->SetInteractable(AmountReburns() == needed);
}

void LayerGrowRoom::LoadPet() {
    const std::vector<PetPtr>& pets = PetSave().listCultivationPet;
    // Gifts can bring more pets than there are places; those need a head too.
    const auto places = std::max<std::ptrdiff_t>(GameState().MaxPetCount(), std::ssize(pets));
    // Heads are added but not removed: after 12 pets shrink to 8, the 12 heads stay and the last
    // four load null.
    while (std::ssize(listGrowHeadControl) < places) {
        PerfabGrowHeadControl& head = perfabGrowHeadControl.Create(*contentScrollViewGrowHead);
        head.Owner().name = Format("head[{0}]", listGrowHeadControl.size());
        head.callback = Bound(*this, &LayerGrowRoom::OnEventGrowHead);
        // Must be set before the Load below, whose Reload asks the room for its selections.
        head.layerGrowRoom = this;
        listGrowHeadControl.emplace_back(head);
    }
    for (std::size_t i = 0; i < listGrowHeadControl.size(); ++i)
        listGrowHeadControl[i]->Load(i < pets.size() ? pets[i] : nullptr);
}

void LayerGrowRoom::Reload() {
    sheet->Show(selectedPet.get(), foodPet.get());
    textPlayPets->SetText(Format("出战:{0}/{1}", GameState().listPetPlay.size(), PetRules().count_play_pets));
    const bool hasPet = selectedPet != nullptr;
    btnAnnex->SetInteractable(hasPet);
    btnDelete->SetInteractable(hasPet);
    toggle->Owner().SetShown(hasPet);
    // Silently, because a reported change would come back through OnEventTogglePublic and switch
    // the battle state again.
    toggle->SetOnSilently(hasPet && selectedPet->playd > 0);
}

void LayerGrowRoom::ShowMode(const Ref<Object>& panel) {
    for (const Ref<Object>& mode : {gameObjectUpgrad, gameObjectAnnex, gameObjectReburn})
        mode->SetShown(mode == panel);
    // Food and marks belong to the mode just left; selectedPet survives, as annex mode needs it.
    foodPet = nullptr;
    markedPets.clear();
    Reload();
}

bool LayerGrowRoom::IsMarked(const PetPtr& pet) const {
    return std::ranges::find(markedPets, pet) != markedPets.end();
}

void LayerGrowRoom::OnEventGrowHead(PerfabGrowHeadControl* head) {
    const PetPtr& pet = head->saveCultivationPet;
    if (isReburnStatus()) {
        SwitchMark(pet);
    } else if (!isAnnexStatus()) {
        selectedPet = pet;
        // Wherever the last pet's list was left, each pick starts at the first entries.
        sheet->ScrollToFirstEntry();
    } else if (selectedPet && pet != selectedPet) {
        foodPet = pet;
    }
    Reload();
}

void LayerGrowRoom::SwitchMark(const PetPtr& pet) {
    // Unmarking comes before the checks, so a click can still clear a pet that was locked after
    // its marking, or one of a full set.
    if (std::erase(markedPets, pet) > 0) return;
    const int needed = PetRules().count_play_reburn;
    if (pet->isLock) {
        MainCanvasControl::IPopText("不能选择锁定对象！");
    } else if (!markedPets.empty() && pet->name != markedPets.front()->name) {
        MainCanvasControl::IPopText("只能选择同类型宠物重生");
    } else if (AmountReburns() >= needed) {
        MainCanvasControl::IPopText(Format("最多只能选择{0}个", needed));
    } else {
        markedPets.push_back(pet);
    }
}

void LayerGrowRoom::OnClick(int code) {
    switch (code) {
        case kBattle: return SwitchBattle();
        case kRelease: return AskToRelease();
        case kUpgrade: return Upgrade();
        case kAnnexMode: return ShowMode(gameObjectAnnex);
        case kRebirthMode: return ShowMode(gameObjectReburn);
        case kUpgradeMode: return ShowMode(gameObjectUpgrad);
        case kConfirmAnnex: return Annex();
        case kConfirmRebirth: return Rebirth();
        default: return;
    }
}

void LayerGrowRoom::SwitchBattle() {
    if (!selectedPet) return;
    SwitchPetBattle(selectedPet);
    SimgameCultivationControl::PlayEffect("gotowar");
    // Sets the toggle back to what playd says, whatever the click did to it.
    Reload();
}

void LayerGrowRoom::AskToRelease() {
    // Spares the player a question about a locked pet; ReleasePet checks again, since the lock may
    // change before the answer. The pet is bound now, so a later selection does not alter which
    // one is released.
    if (!selectedPet || IsKeptByLock(*selectedPet)) return;
    MainCanvasControl::Confirm(
        Bound(*this, &LayerGrowRoom::Release, selectedPet), "放生宠物",
        Format("您确定要放生{0}级宠物[{1}]吗？", selectedPet->level, selectedPet->name));
}

void LayerGrowRoom::Release(const PetPtr& pet) {
    if (!ReleasePet(pet)) return;
    simgameCultivationControl->UpdatePet(pet, false);
    selectedPet = nullptr;
    LoadPet();
    ShowMode(gameObjectUpgrad);
    SimgameCultivationControl::PlayEffect("release");
}

void LayerGrowRoom::Upgrade() {
    if (!UpgradePet(selectedPet, toggleAuto->IsOn())) return;
    Reload();
    sheet->Celebrate();
    simgameCultivationControl->updatePetEnginerSeconds();
    SimgameCultivationControl::PlayEffect("petsup");
}

void LayerGrowRoom::Annex() {
    if (!AnnexPet(selectedPet, foodPet)) return;
    // The list no longer holds the food; foodPet still does and must not be cleared before this
    // call.
    simgameCultivationControl->UpdatePet(foodPet, false);
    foodPet = nullptr;
    LoadPet();
    Reload();
    sheet->Celebrate();
}

void LayerGrowRoom::Rebirth() {
    const PetPtr reborn = RebirthPets(markedPets);
    if (!reborn) return;
    for (const PetPtr& parent : markedPets) simgameCultivationControl->UpdatePet(parent, false);
    simgameCultivationControl->UpdatePet(reborn, true);
    markedPets.clear();
    // The selected pet may have been one of the parents.
    selectedPet = nullptr;
    LoadPet();
    Reload();
}

}  // namespace myriad
