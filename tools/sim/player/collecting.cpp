/*
 * Claims rewards and raises cards through the screens' own actions, which decide what is possible.
 * Where a claim can go with a video, that is tried first, and the plain claim follows if no video
 * was watched.
 */
#include "sim/player/collecting.h"

#include "sim/sitting.h"
#include "state/global_role.h"
#include "ui/screens/collection/achievement_claim.h"
#include "ui/screens/collection/card_actions.h"
#include "ui/screens/missions/mission_actions.h"

namespace myriad {

void ClaimRewards(Sitting& sitting) {
    for (const auto& group : GameState().roleAchievement.listRoleAchievements) {
        // The claim is the condition itself, so a group is claimed until it refuses.
        while (ClaimAchievement(*group)) {
        }
    }
    for (const auto& mission : GameState().dataSave.saveMission.listMissions) {
        if (!CanClaimMission(*mission)) continue;
        if (!sitting.WatchVideo([mission] { ClaimMission(*mission, kVideoClaim); })) ClaimMission(*mission);
    }
    if (CanClaimDayAward() && !sitting.WatchVideo([] { ClaimDayAward(kVideoClaim); })) ClaimDayAward();
}

void RaiseCards(Sitting& sitting) {
    for (const auto& group : GameState().listCollectionGroup) {
        for (const RoleCollectionPtr& card : group->listCollections) {
            while (RaiseCard(*card) != CardRise::kRefused) sitting.log.NotePurchase();
            // Chips are traded only after a raise was refused, so raising comes first.
            TurnChipsIntoChests(*card);
        }
    }
}

}  // namespace myriad
