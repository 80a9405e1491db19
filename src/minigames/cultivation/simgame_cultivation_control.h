#pragma once

#include <string_view>
#include <vector>

#include "engine/core/template.h"
#include "minigames/mini_game_root.h"
#include "state/save/save_cultivation_pet.h"

namespace myriad {

class Bar;
class PerfabBabyPetControl;
class Text;

/// The pet garden: the pets wander, their money and energy accrue, and two rooms open from it.
class SimgameCultivationControl final : public MiniGameRoot {
public:
    static constexpr int kCollect = 0;

    /// Heard although the garden silences the battle.
    static void PlayEffect(std::string_view name);

    void OnClick(int code);
    /// Collects the money and turns the energy into card chips.
    void OnEventTrigger();
    void updatePetEnginerSeconds();
    /// Follows a pet that joined or left.
    void UpdatePet(const PetPtr& pet, bool isAdd);
    void ReloadPet();

    Ref<Object> layerIncubationRoom, layerGrowRoom;
    Ref<Object> redIncubationRoom;
    Template<PerfabBabyPetControl> perfabBabyPetControl;
    Ref<Object> contentPet;  ///< Draws the pets that stand higher first.
    Ref<Object> emptyNote;
    Ref<Object> buttnMoney;
    Ref<Text> textMoney, textSlider, textAmountCollections, textTimer;
    Ref<Bar> imageSlider;
    Ref<Object> imageRed;

private:
    static constexpr float kAccrualSeconds = 1;

    void OnStart() override;
    void OnFrame() override;

    void AddWanderer(const PetPtr& pet);
    void Accrue();
    void ShowIncome();

    std::vector<Ref<PerfabBabyPetControl>> listPetControl;
    BigInteger PetMoneySeconds;
    std::int64_t PetEnginerSeconds = 0;
    float timeupdate = 10;  ///< Real seconds since the last accrual; the first frame accrues at once.
};

}  // namespace myriad
