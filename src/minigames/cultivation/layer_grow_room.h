#pragma once

#include <vector>

#include "engine/core/template.h"
#include "state/save/save_cultivation_pet.h"

namespace myriad {

class Button;
class PerfabGrowHeadControl;
class PetSheet;
class SimgameCultivationControl;
class Text;
class Toggle;

/// The room in which pets are upgraded, sent to battle, fed to each other, released and reborn.
class LayerGrowRoom final : public Component {
public:
    enum Code {
        kBattle = 0,
        kRelease = 1,
        kUpgrade = 2,
        kAnnexMode = 3,
        kRebirthMode = 4,
        kConfirmAnnex = 10,
        kUpgradeMode = 11,
        kConfirmRebirth = 20
    };

    void OnClick(int code);
    void OnEventTogglePublic(bool) { OnClick(kBattle); }

    bool isAnnexStatus() const { return gameObjectAnnex->IsShown(); }
    bool isReburnStatus() const { return gameObjectReburn->IsShown(); }
    const PetPtr& SelectedPet() const { return selectedPet; }
    const PetPtr& FoodPet() const { return foodPet; }
    /// Whether the pet is chosen for the rebirth.
    bool IsMarked(const PetPtr& pet) const;

    Ref<SimgameCultivationControl> simgameCultivationControl;
    Ref<PetSheet> sheet;
    Template<PerfabGrowHeadControl> perfabGrowHeadControl;
    Ref<Object> contentScrollViewGrowHead;
    Ref<Object> gameObjectUpgrad, gameObjectAnnex, gameObjectReburn;  ///< Exactly one is shown.
    Ref<Button> btnUpgrade, btnDelete, btnAnnex, btnAnnexOK, btnReburnOK;
    Ref<Text> textChip, textPlayPets, textUpgrade, textReburn;
    Ref<Toggle> toggleAuto;
    Ref<Toggle> toggle;  ///< The selected pet is in battle.

private:
    void OnEnable() override;
    void OnFrame() override;

    void LoadPet();
    void Reload();
    void ShowMode(const Ref<Object>& panel);
    void OnEventGrowHead(PerfabGrowHeadControl* head);
    void SwitchMark(const PetPtr& pet);
    int AmountReburns() const { return static_cast<int>(markedPets.size()); }

    void SwitchBattle();
    void AskToRelease();
    void Release(const PetPtr& pet);
    void Upgrade();
    void Annex();
    void Rebirth();

    std::vector<Ref<PerfabGrowHeadControl>> listGrowHeadControl;
    PetPtr selectedPet;
    PetPtr foodPet;                  ///< Only in annex mode.
    std::vector<PetPtr> markedPets;  ///< Only in rebirth mode.
};

}  // namespace myriad
