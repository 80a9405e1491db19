/*
 * Draws the current step of an achievement chain and claims it on a click. Reload fetches the step
 * from the group and draws its fixed parts, then calls OnFrame for the parts that change. OnFrame
 * updates the button every time but redraws the bar only when the progress differs from the last
 * value shown. After a successful claim, OnClick calls Reload again to move to the step that is
 * then current.
 */
#include "ui/screens/collection/perfab_achievement.h"

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "state/save/save_game_tool.h"
#include "tables/collection_config.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/collection/achievement_claim.h"

namespace myriad {
namespace {

// Thresholds are tested from the highest down, so a quality that meets both gets the rainbow icon.
// Below 6 the icon is purple.
std::string_view QualityIcon(std::int64_t quality) {
    constexpr int kGoldQuality = 6;
    if (quality >= kRainbowQuality) return "icons/gear_rainbow";
    return quality >= kGoldQuality ? "icons/gear_gold" : "icons/gear_purple";
}

// Two kinds also look at the step's second value, so their icon can change as the chain advances.
// A kind not listed gets the trophy.
std::string_view IconOf(emAchievementKind kind, const ItemAchievement& step) {
    constexpr int kManyStars = 6;
    switch (kind) {
        using enum emAchievementKind;
        case AK_TotalMoney:
        case AK_TotalMoneyForGame: return "icons/money";
        case AK_TotalAttributeLevel: return "icons/upgrade";
        case AK_TotalPowerLevel: return "icons/attack";
        case AK_TotalEnergyLevel: return "icons/life";
        case AK_TotalAgileLevel: return "icons/speed";
        case AK_TotalEquip: return "icons/tab_package";
        case AK_TotalEquipQuality: return QualityIcon(step.int_value2);
        case AK_TotalPeople: return "icons/hire";
        // For example, a step with a second value of 5 shows the plain medal and one with 6 the
        // winged medal.
        case AK_TotalPeopleQuality:
            return step.int_value2 >= kManyStars ? "icons/medal_winged" : "icons/medal";
        case AK_TotalPeopleCharacter: return "icons/account";
        case AK_TotalDismiss: return "icons/retire";
        case AK_GameTime: return "icons/clock";
        case AK_GameDays: return "icons/sign_in";
        case AK_LookAD: return "icons/video";
        case AK_CollectionCount: return "icons/cards";
        case AK_CollectionLevel: return "icons/star";
        case AK_GameCount:
        case AK_TotalDiceForGame: return "icons/dice";
        case AK_TotalBoxForGame: return "icons/chest";
        case AK_TotalScoreForGame: return "icons/essence";
        case AK_TotalTurntableForGame: return "explore/wheel";
        case AK_TotalDebuffForGame: return "icons/warning";
        case AK_TotalChanceForGame: return "icons/gift";
        case AK_PetGameLevelMaxCounts: return "icons/paw";
        case AK_CountPetEggs: return "icons/egg";
        case AK_CountPetReleases: return "icons/release";
        case AK_GameMapLevel: return "icons/journey";
    }
    return "icons/trophy";
}

bool GivesItem(const ItemAchievement& step) { return step.achievementAward == emAchievementAward::AA_Weapon; }

}  // namespace

// Must run before OnFrame or OnClick, which dereference the step that it stores. The group has to
// be set first.
void PerfabAchievement::Reload() {
    roleAchievementItem = roleAchievementGroup->LastRoleAchievementItem();
    const ItemAchievement& step = *roleAchievementItem->itemAchievement;
    icon->SetSprite(IconOf(roleAchievementGroup->groupAchievement->kind, step));
    textName->SetText(step.name);
    textInfo->SetText(step.info);
    objOver->SetShown(roleAchievementItem->own);
    objSlider->SetShown(!roleAchievementItem->own);
    // An item reward shows its big value in brackets; other rewards show the score to be gained.
    textbutton->SetText(GivesItem(step) ? Format("[{0}]", step.big_value)
                                        : Format("<sprite=1>+{0}", step.score));
    // Forgetting the last progress forces a redraw. Two steps of a chain can have the same
    // progress but different targets, and without this the old target would stay on screen.
    shownProgress.reset();
    OnFrame();
}

void PerfabAchievement::OnFrame() {
    // Set ahead of the early returns, so the button follows the claim state even when the bar
    // needs no update.
    button->SetInteractable(roleAchievementItem->CanUp());
    if (roleAchievementItem->own) return;
    std::optional<BigInteger> progress = roleAchievementItem->Progress();
    // With no progress value the bar and its text are left as they are.
    if (!progress || progress == shownProgress) return;
    ShowProgress(*progress);
    shownProgress = std::move(progress);
}

void PerfabAchievement::ShowProgress(const BigInteger& progress) {
    constexpr int kPercent = 100;
    const BigInteger target = roleAchievementItem->Target();
    const emAchievementKind kind = roleAchievementGroup->groupAchievement->kind;
    const bool isMoney = kind == emAchievementKind::AK_TotalMoney;
    textSlider->SetText(
        isMoney ? Format("{0}/{1}", BigIntegerExtends::BToS(progress), BigIntegerExtends::BToS(target))
                : Format("{0}/{1}", progress, target));

    // These kinds are first scaled to whole percents with integer division, so the bar moves in
    // steps of 0.01. Progress 1 of 3 gives 100 / 3 = 33, drawn as 0.33. The multiplication has to
    // come before the division, or any progress below the target would become 0.
    const bool movesInPercents = isMoney || kind == emAchievementKind::AK_GameMapLevel;
    // Handled first so that progress past the target still draws exactly a full bar.
    if (progress >= target) {
        imageSlider->SetValue(1);
    } else if (movesInPercents && target > 0) {
        // The check that the target is above zero guards this integer division.
        imageSlider->SetValue(static_cast<float>(Ratio(progress * kPercent / target, kPercent)));
    } else {
        imageSlider->SetValue(static_cast<float>(Ratio(progress, target)));
    }
}

// An empty result means nothing was claimed, so there is no sound, animation or redraw.
void PerfabAchievement::OnClick() {
    const std::optional<std::int64_t> essence = ClaimAchievement(*roleAchievementGroup);
    if (!essence) return;
    AudioEffectManager::Play("milestoneclaim");
    // This must look at the stored step before Reload replaces it, or the animation would be
    // chosen by the next step's reward. Item rewards skip the flying score.
    if (!GivesItem(*roleAchievementItem->itemAchievement)) {
        MainCanvasControl::IAddScoreRunner(button->Owner().WorldPosition(), *essence);
    }
    Reload();
    MainCanvasControl::ICheckRed();
}

}  // namespace myriad
