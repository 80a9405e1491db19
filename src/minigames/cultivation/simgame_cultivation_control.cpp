/*
 * Runs the garden: each frame refreshes the badges, and with network time about once a second
 * books the pets' output into the save. The rates are cached in PetMoneySeconds and
 * PetEnginerSeconds and taken anew only by updatePetEnginerSeconds, so a change to the pets needs
 * that call before the next accrual. The accrued sums live in the save, from which ShowIncome
 * reads them and OnEventTrigger collects them. The wanderers on screen follow the saved list of
 * pets.
 */
#include "minigames/cultivation/simgame_cultivation_control.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/egg_actions.h"
#include "minigames/cultivation/perfab_baby_pet_control.h"
#include "minigames/cultivation/pet_harvest.h"
#include "minigames/cultivation/pet_records.h"
#include "minigames/pet_income.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr int kFlyingCoins = 20;

/// How near the next card chip is, from 0 to 1.
double EnergyShare() {
    // Full at the limit, where the remainder below would let the bar fall back. Otherwise, at a
    // price of 100, 250 energy gives 0.5.
    if (CardsWaiting() >= PetRules().max_output_collections) return 1;
    const std::int64_t price = PetRules().enginer_open_collections;
    return static_cast<double>(PetSave().pet_enginer % price) / static_cast<double>(price);
}

}  // namespace

void SimgameCultivationControl::PlayEffect(std::string_view name) { AudioEffectManager::PlayTop(name); }

void SimgameCultivationControl::OnStart() {
    MiniGameRoot::OnStart();
    PetSave().updatelistCollections();
    ReloadPet();
    // Must come before the first accrual, which would otherwise book the default rates.
    updatePetEnginerSeconds();
    ShowIncome();
}

void SimgameCultivationControl::OnFrame() {
    redIncubationRoom->SetShown(MainCanvasControl::Instance()->red_IncubationRoom > 0);
    emptyNote->SetShown(listPetControl.empty());
    // Without network time the timer does not advance either, so nothing accrues and the readout
    // stays as it was.
    if (!MainCanvasControl::isNetworkTime()) return;
    RenewSpeedUps(MainCanvasControl::NowTime());
    timeupdate += Time::RealDelta();
    if (timeupdate >= kAccrualSeconds) Accrue();
    ShowIncome();
}

void SimgameCultivationControl::Accrue() {
    // Starts again from zero rather than carrying the excess over; the record is given the present
    // time, not a count of seconds.
    timeupdate = 0;
    PetSave().UpdatePetMoney(PetMoneySeconds, PetEnginerSeconds, MainCanvasControl::NowTime());
}

void SimgameCultivationControl::ShowIncome() {
    const SaveGameCultivation& save = PetSave();
    // As collected: with the money multiplier.
    textMoney->SetText(Format("{0}(+{1}/秒)",
                              BigIntegerExtends::BToS(GameState().MoneyReward(save.pet_money)),
                              BigIntegerExtends::BToS(GameState().MoneyReward(save.pet_money_seconds))));
    const std::int64_t cards = CardsWaiting();
    textAmountCollections->SetText(Format("+{0}", cards));
    imageRed->SetShown(cards > 0);
    const double share = EnergyShare();
    imageSlider->SetValue(static_cast<float>(share));
    textSlider->SetText(Format("{0:N2}%(+{1}/秒)", share * 100, save.pet_enginer_seconds));
    if (MainCanvasControl::isNetworkTime())
        textTimer->SetText("游戏时间:" + DateTime(save.time_money).ToString());
}

void SimgameCultivationControl::OnClick(int code) {
    if (code == kCollect) OnEventTrigger();
    if (code == kLeave) {
        // The time away is paid at the stored rates, which must include a pet hatched this very second.
        if (MainCanvasControl::isNetworkTime()) Accrue();
        Leave();
    }
}

void SimgameCultivationControl::OnEventTrigger() {
    // Coins fly only when money was paid, but the cards are collected either way.
    if (CollectPetMoney()) MainCanvasControl::IAddMoneyRunner(buttnMoney->WorldPosition(), kFlyingCoins);
    CollectPetCards();
    // Needed here because OnFrame leaves the readout alone while there is no network time.
    ShowIncome();
}

void SimgameCultivationControl::updatePetEnginerSeconds() {
    PetMoneySeconds = MoneySecondsOfPets();
    PetEnginerSeconds = EnergySecondsOfPets();
}

void SimgameCultivationControl::UpdatePet(const PetPtr& pet, bool isAdd) {
    // Looked up by the pet itself, not by its name.
    const auto wanderer = std::ranges::find_if(
        listPetControl, [&](const auto& shown) { return shown->saveCultivationPet == pet; });
    if (isAdd) {
        AddWanderer(pet);
    } else if (wanderer == listPetControl.end()) {
        // A pet that left without a wanderer means the screen and the save differ, so all are
        // rebuilt. The saved list must already be without the pet by then.
        ReloadPet();
    } else {
        (*wanderer)->Owner().Destroy();
        listPetControl.erase(wanderer);
    }
    // Runs after every branch, since ReloadPet does not touch the rates.
    updatePetEnginerSeconds();
}

void SimgameCultivationControl::ReloadPet() {
    // The objects and the list of references go together, or the list would still name destroyed
    // wanderers. Every pet gets a new random place.
    contentPet->DestroyChildren();
    listPetControl.clear();
    for (const PetPtr& pet : PetSave().listCultivationPet) AddWanderer(pet);
}

void SimgameCultivationControl::AddWanderer(const PetPtr& pet) {
    PerfabBabyPetControl& wanderer = perfabBabyPetControl.Create(*contentPet);
    wanderer.Owner().position = PerfabBabyPetControl::RandomPostion();
    wanderer.saveCultivationPet = pet;
    listPetControl.emplace_back(wanderer);
}

}  // namespace myriad
