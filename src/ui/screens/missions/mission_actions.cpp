/*
 * Carries out the player's actions on the daily missions: drawing a new list, counting videos that
 * widen the refresh allowance, and paying awards. The counters, the list and its time stamp live
 * in the save, the limits in the config tables, and both are looked up afresh on every use.
 * Refreshing and claiming repeat their own checks before they change anything, so callers need the
 * matching queries only to draw their buttons. A claim marks itself as taken first and then pays
 * through MissionAward, which credits by kind and shows a toast.
 */
#include "ui/screens/missions/mission_actions.h"

#include <algorithm>

#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

SaveMission& Missions() { return GameState().dataSave.saveMission; }
const ConfigMission& Rules() { return ConfigDescription::configCollection().configMission; }

// The first draw of a new day resets both counters and is not counted itself; a further draw on
// the same day uses up one refresh.
void Redraw(DateTime now, std::optional<std::size_t> locked) {
    SaveMission& missions = Missions();
    if (AreMissionsExpired(now)) {
        missions.count = 0;
        missions.countAD = 0;
    } else {
        missions.count = SaturatingAdd(missions.count, 1);
    }
    auto& list = missions.listMissions;
    // Held before loadMission refills the list, because afterwards the same place can contain
    // another mission.
    const auto kept = locked ? list[*locked] : nullptr;
    missions.loadMission();
    missions.time = now.ToTicks();
    // With place 4 locked and a new list of three, min(4, 2) puts the kept mission at place 2,
    // over the one drawn there. The empty check keeps size() - 1 from wrapping around.
    if (kept && !list.empty()) list[std::min(*locked, list.size() - 1)] = kept;
}

/// A list takes no more refreshes on its own day once its day award or a mission's award was taken.
bool IsListClosed() { return Missions().isAward || Missions().countReward() > 0; }

// Widened to 64 bits before multiplying. An int_value of 50 with n = 3 credits 150 for the kinds
// that use the amount, while eggs and collections pass n on together with the name in txt_value.
bool Pay(const ConfigMissionAward& award, int n) {
    GlobalRole& state = GameState();
    const std::int64_t amount = std::int64_t{n} * award.int_value;
    switch (award.kind) {
        using enum emMissionAward;
        case MA_Score: state.AddScore(amount, ScoreSource::kMission); return true;
        case MA_Egg: return state.AddPetCount(award.txt_value, n);
        case MA_Egg_Chips:
        case MA_Egg_ChipXs: state.AddPetChip(amount); return true;
        case MA_AD_Dices: state.AddDicesAD(SaturateToInt(amount)); return true;
        case MA_GameBox: return state.AddGameBox(award.int_valueA, amount);
        case MA_Collection: return state.AddCollection(award.txt_value, n) != nullptr;
    }
    return false;
}

}  // namespace

bool AreMissionsExpired(DateTime now) { return GameState().dataSave.zone.IsNewDay(now, Missions().time); }

// A total for the day, not what is left of it: with 3 free refreshes, 2 per video and 2 videos
// counted it is 3 + 2 * 2 = 7, and refreshing stops once count reaches 7.
std::int64_t MissionRefreshAllowance() {
    return Rules().count + std::int64_t{Missions().countAD} * Rules().countAD;
}

bool CanRefreshMissions(DateTime now) {
    // Comes first because the counters and award flags still belong to the earlier day and must
    // not block the new day's list.
    if (AreMissionsExpired(now)) return true;
    return !IsListClosed() && Missions().count < MissionRefreshAllowance();
}

MissionRefresh RefreshMissions(DateTime now, std::optional<std::size_t> locked) {
    if (!CanRefreshMissions(now)) return MissionRefresh::kNotAllowed;
    if (locked) {
        // Checked before the price is taken; Redraw uses this place as an index without looking at
        // it again. After the payment nothing can refuse the draw any more.
        if (*locked >= Missions().listMissions.size()) return MissionRefresh::kNotAllowed;
        if (GameState().score() < Rules().moneyLock) return MissionRefresh::kEssenceShort;
        GameState().AddScore(-BigInteger(Rules().moneyLock));
    }
    Redraw(now, locked);
    return MissionRefresh::kDone;
}

bool HasMissionVideosLeft() { return Missions().countAD < Rules().maxAD; }

bool CanBuyMissionRefreshes(DateTime now) {
    // On an expired list a video would be wasted, since the next draw sets countAD back to 0.
    return !AreMissionsExpired(now) && !IsListClosed() && HasMissionVideosLeft();
}

void CountMissionVideo() {
    if (HasMissionVideosLeft()) ++Missions().countAD;
}

// Compares addresses, not contents: a row can still hold a mission of a replaced list through its
// shared pointer, and that one is refused.
bool CanClaimMission(const SaveMissionItem& mission) {
    return !mission.isAward && mission.isComplete() &&
           std::ranges::any_of(Missions().listMissions,
                               [&](const auto& listed) { return listed.get() == &mission; });
}

bool ClaimMission(SaveMissionItem& mission, int times) {
    if (!CanClaimMission(mission)) return false;
    // Set before anything is paid, so a repeated call is refused. It stays set when the award data
    // turns out to be wrong, which is why the function still returns true then.
    mission.isAward = true;
    const std::string& card = mission.configMissionItem()->collection;
    if (!card.empty() && GameState().AddCollection(card, times)) {
        MainCanvasControl::IPopText(Format(times == kVideoClaim ? "藏品[{0}]+3" : "藏品[{0}]+1", card));
    }
    const ConfigMissionAward* award = mission.configMissionAward();
    if (!award || !MissionAward(*award, times)) {
        MainCanvasControl::IPopText(Format("任务[{0}]奖励数据错误", mission.name));
    }
    return true;
}

bool CanClaimDayAward() { return !Missions().isAward && Missions().isComplete(); }

bool ClaimDayAward(int times) {
    const ConfigMissionDay* day = Missions().nowMissionDay();
    if (!day || !CanClaimDayAward()) return false;
    Missions().isAward = true;
    for (const ConfigMissionAward& award : day->award) {
        // A failing award is reported by name and the loop goes on, so the day's other awards are
        // still paid.
        if (!MissionAward(award, times)) MainCanvasControl::IPopText(Format("领取奖励[{0}]失败", award.name));
    }
    return true;
}

bool MissionAward(const ConfigMissionAward& award, int n) {
    if (!Pay(award, n)) return false;
    MainCanvasControl::IPopText(award.AwardToString(n, GameState().PetChipFactor()));
    return true;
}

}  // namespace myriad
