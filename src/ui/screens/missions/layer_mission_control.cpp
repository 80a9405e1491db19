#include "ui/screens/missions/layer_mission_control.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/missions/layer_mission_award_open.h"
#include "ui/screens/missions/mission_actions.h"
#include "ui/screens/missions/perfab_mission_item.h"

namespace myriad {
namespace {

SaveMission& Missions() { return GameState().dataSave.saveMission; }

/// "2026-03-20".
std::string ListDay() {
    const std::string time = DateTime(Missions().time).ToString();
    return time.substr(0, time.find(' '));
}

std::string DescribeRefreshes() {
    const SaveMission& missions = Missions();
    if (!MainCanvasControl::isNetworkTime()) return "时间错误";
    if (AreMissionsExpired(MainCanvasControl::NowTime())) {
        return missions.time == 0 ? "请刷新任务" : Format("[{0}]任务已过期，请刷新任务", ListDay());
    }
    if (missions.isAward) return Format("[{0}]任务已完成", ListDay());
    if (missions.countReward() > 0) return "领取奖励后将不能刷新任务";
    return Format("刷新次数:{0}/{1}", missions.count, MissionRefreshAllowance());
}

}  // namespace

void LayerMissionControl::OnEnable() {
    for (const auto& row : listMissionItem) row->OnClickLock(0);
    Reload();
}

void LayerMissionControl::OnFrame() {
    ShowDayAward();
    ShowRefreshState();
}

void LayerMissionControl::Reload() {
    const auto& missions = Missions().listMissions;
    while (listMissionItem.size() < missions.size()) {
        PerfabMissionItem& row = perfabMissionItem.Create(*contentScrollView);
        row.callback = Bound(*this, &LayerMissionControl::OnEventMissionItem);
        listMissionItem.push_back(row);
    }
    for (std::size_t i = 0; i < listMissionItem.size(); ++i) {
        listMissionItem[i]->Load(i < missions.size() ? missions[i] : nullptr);
    }
    emptyNote->SetShown(missions.empty());
    textAward->SetText(Missions().MissionToString(GameState().PetChipFactor()));
    OnFrame();
}

void LayerMissionControl::ShowDayAward() {
    const SaveMission& missions = Missions();
    ShowClaimState(*buttonAward, *txtButtonAward, missions.isAward, missions.isComplete());
    txtMissionDay->SetText(
        Format("今日任务:{0}/{1}", missions.countComplete(), missions.listMissions.size()));
}

void LayerMissionControl::ShowRefreshState() {
    const bool hasClock = MainCanvasControl::isNetworkTime();
    const DateTime now = MainCanvasControl::NowTime();
    button->SetInteractable(hasClock && CanRefreshMissions(now));
    buttonAD->SetInteractable(hasClock && CanBuyMissionRefreshes(now));
    textCircleMission->SetText(DescribeRefreshes());

    const std::int64_t price = ConfigDescription::configCollection().configMission.moneyLock;
    textButton->SetText(button->IsInteractable() && LockedPlace() ? Format("刷新<sprite=1>{0}", price)
                                                                  : "刷新");
}

std::optional<std::size_t> LayerMissionControl::LockedPlace() const {
    for (std::size_t i = 0; i < listMissionItem.size(); ++i) {
        if (listMissionItem[i]->IsLock()) return i;
    }
    return std::nullopt;
}

void LayerMissionControl::OnClick(int code) {
    AudioEffectManager::PlayClick();
    switch (code) {
        case kRefresh: Refresh(); break;
        case kClaimDay:
            if (CanClaimDayAward())
                Offer(Missions().MissionToString(GameState().PetChipFactor()), ClaimDayAward);
            break;
        case kVideo:
            if (MainCanvasControl::isNetworkTime() && CanBuyMissionRefreshes(MainCanvasControl::NowTime()))
                MainCanvasControl::PlayAD(CountMissionVideo);
            break;
    }
}

void LayerMissionControl::Refresh() {
    if (!MainCanvasControl::isNetworkTime()) return;
    const std::optional<std::size_t> locked = LockedPlace();
    const MissionRefresh result = RefreshMissions(MainCanvasControl::NowTime(), locked);
    if (result == MissionRefresh::kEssenceShort) MainCanvasControl::IPopText("精华不足");
    if (result != MissionRefresh::kDone) return;

    // The lock follows a mission that had to move up.
    const std::size_t count = Missions().listMissions.size();
    if (locked && *locked >= count && count > 0) listMissionItem[count - 1]->OnClickLock(1);
    Reload();
}

void LayerMissionControl::OnEventMissionItem(PerfabMissionItem& row, int code) {
    if (code == PerfabMissionItem::kClaim && CanClaimMission(*row.saveMissionItem)) {
        AudioEffectManager::PlayClick();
        Offer(row.textAward->GetText(),
              [mission = row.saveMissionItem](int times) { return ClaimMission(*mission, times); });
    } else if (code == PerfabMissionItem::kLockChanged && row.IsLock()) {
        for (const auto& other : listMissionItem) {
            if (other.Get() != &row) other->OnClickLock(0);
        }
    }
}

void LayerMissionControl::Offer(std::string_view award, std::function<bool(int times)> claim) {
    layerMissionAwardOpen->text->SetText(award);
    layerMissionAwardOpen->Open([self = Ref(*this), claim = std::move(claim)](int code) {
        if (claim(code == LayerMissionAwardOpen::kVideo ? kVideoClaim : kPlainClaim)) {
            AudioEffectManager::Play("milestoneclaim");
        }
        if (self) self->Reload();
    });
}

}  // namespace myriad
