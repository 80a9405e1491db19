/*
 * Runs the collection window, switching between its pages and filling the achievement and card
 * lists. Rows are created on the first visit to a page and reloaded on later ones. Claiming
 * everything is spread over frames: a click sets a flag, and OnFrame repeats ClaimRound until a
 * round finds nothing. Card clicks lead to the upgrade panel, which reports back so that the
 * card's group is redrawn.
 */
#include "ui/screens/collection/layer_collection_top.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "state/global_role.h"
#include "ui/main_canvas/layer_switch_control.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/collection/layer_collection_upgrade.h"
#include "ui/screens/collection/perfab_achievement.h"
#include "ui/screens/collection/perfab_collection_card.h"
#include "ui/screens/collection/perfab_collection_group.h"

namespace myriad {
namespace {

/// In the order of the list.
enum class Standing { kClaimable, kUnderWay, kFinished };

Standing StandingOf(const Ref<PerfabAchievement>& row) {
    if (row->CanUp()) return Standing::kClaimable;
    return row->roleAchievementGroup->EndRoleAchievementItem()->own ? Standing::kFinished
                                                                    : Standing::kUnderWay;
}

}  // namespace

void LayerCollectionTop::Open(int code) {
    // Opening or switching pages ends a claim-all that is still going.
    isAutoGetReward = false;
    AudioEffectManager::PlayOpenUI();
    Owner().Show();
    for (int page = 0; page < std::ssize(pages); ++page) {
        // The page code doubles as the index into both lists, so pages and tabs must stand in the
        // order of the codes.
        pages[page]->SetShown(page == code);
        pageTabs[page]->SetOnSilently(page == code);
    }
    toggleJump->SetOnSilently(GameState().dataSave.saveCollection.isJump);
    if (code == kAchievements) OpenAchievements();
    if (code == kCards) OpenCards();
}

void LayerCollectionTop::OpenAchievements() {
    if (listAchievement.empty()) {
        for (const auto& group : RoleAchievement::Instance()->listRoleAchievements) {
            // A group without items gets no row, since StandingOf reads the group's end item.
            if (group->listRoleAchievementItem.empty()) continue;
            listAchievement.push_back(perfabAchievement.Create(*contentAchievement));
            listAchievement.back()->roleAchievementGroup = group;
        }
    }
    std::vector ordered = listAchievement;
    // Sorts a copy, leaving the row list in creation order. The sort is stable, so rows of equal
    // standing keep their places: under way A, claimable B, finished C and claimable D become B,
    // D, A, C. Moving each to the front in turn then gives the children that order.
    std::ranges::stable_sort(ordered, {}, StandingOf);
    for (const auto& row : ordered) {
        row->Reload();
        row->Owner().BringToFront();
    }
    contentAchievement->FindAbove<ScrollView>()->ScrollTo(0);
}

void LayerCollectionTop::OpenCards() {
    if (listCollectionGroups.empty()) {
        for (const auto& group : GameState().listCollectionGroup) {
            PerfabCollectionGroup& row = perfabCollectionGroup.Create(*contentCollection);
            row.callback = Bound(*this, &LayerCollectionTop::OnEventCollectionCard);
            row.Load(group);
            listCollectionGroups.push_back(row);
        }
    }
    for (const auto& row : listCollectionGroups) row->Reload();
}

void LayerCollectionTop::OnClick(int code) {
    switch (code) {
        case kAchievements:
        case kCards:
        case kHandbook: Open(code); break;
        case kClaimAll: isAutoGetReward = true; break;
        case kClose:
            AudioEffectManager::PlayCloseUI();
            Owner().Hide();
            break;
    }
}

void LayerCollectionTop::OnEventToggle(bool isOn) {
    AudioEffectManager::PlayClick();
    GameState().dataSave.saveCollection.isJump = isOn;
}

void LayerCollectionTop::OnFrame() {
    if (isAutoGetReward) isAutoGetReward = ClaimRound();
    const LayerSwitchControl& tabBar = *MainCanvasControl::Instance()->layerSwitchControl;
    redPointAchievement->SetShown(tabBar.redPointAchievement);
    redPointCollection->SetShown(tabBar.redPointCollection);
    buttonGetAll->SetInteractable(tabBar.redPointAchievement);
}

bool LayerCollectionTop::ClaimRound() {
    bool hasClaimed = false;
    for (const auto& row : listAchievement) {
        if (!row->CanUp()) continue;
        // Each row is clicked at most once a round. One that can still rise afterwards is taken
        // again in the next frame.
        row->OnClick();
        hasClaimed = true;
    }
    return hasClaimed;
}

void LayerCollectionTop::OnEventCollectionCard(PerfabCollectionCard& card) {
    AudioEffectManager::PlayOpenUI();
    layerCollectionUpgrade->Open(card, [](LayerCollectionUpgrade& panel, int) {
        // The group is found through the card that the panel holds when it reports back, so no
        // reference to the clicked card has to be kept.
        panel.perfabCollectionCard->perfabCollectionGroup->Reload();
    });
}

}  // namespace myriad
