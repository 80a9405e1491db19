/*
 * Runs the hiring dialog, whose cards show the offers and whose search button pays for a new set.
 * A search by hand asks first if it would throw away a wanted candidate. With the automatic toggle
 * on, the button starts a refresh that OnFrame carries on, one AutoAI step per frame. It ends when
 * a wanted candidate turns up, the essence runs short, the filter is changed, or the player stops
 * it.
 */
#include "ui/screens/headhunters/layer_headhunters.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/headhunters/hiring.h"
#include "ui/screens/headhunters/perfab_candidate.h"
#include "ui/widgets/role_ranks.h"

namespace myriad {
namespace {

SaveHeadhunter& Filter() { return GameState().dataSave.saveHeadhunter; }

}  // namespace

void LayerHeadhunters::OnWake() {
    for (const auto& card : listCandidate) card->callback = Bound(*this, &LayerHeadhunters::OnCandidate);
}

void LayerHeadhunters::Open(std::function<void(int)> onHire) {
    // Ends an automatic refresh left over from an earlier opening before new candidates are shown.
    toggleAuto->SetOn(false);
    AudioEffectManager::PlayOpenUI();
    callback = std::move(onHire);
    Owner().Show();
    OpenCandidates();
    ShowCandidates();
    for (std::size_t avatar = 0; avatar < toggleHunters.size(); ++avatar) {
        // Set silently, so that showing the filter does not count as changing it. The filter needs
        // an entry for each toggle.
        toggleHunters[avatar]->SetOnSilently(Filter().can_play[avatar]);
    }
}

void LayerHeadhunters::OnFrame() {
    if (isAutoFlush) AutoAI(false);

    const GlobalRole& state = GameState();
    textOder->SetText(
        Format("筛选范围:{0}-{1}", StarsText(Filter().value_star), GradeText(Filter().value_quality)));
    buttonBuy->SetInteractable(CanAffordSearch());
    textBuy->SetText(Format("搜寻 {0}<sprite=1>", BigIntegerExtends::BToS(state.scoreHire())));
    textScore->SetText(BigIntegerExtends::BToS(state.score()));
    titleText->SetText(Format("确认雇佣后，雇佣队员将加入您的队伍中<br>队员人数({0}/{1})",
                              state.listRoleData.size(), state.limitRoleMax()));
}

void LayerHeadhunters::ShowCandidates() {
    const auto offers = OfferedCandidates();
    for (std::size_t i = 0; i < listCandidate.size(); ++i) {
        // Cards beyond the offers are opened with null: with 3 cards and 2 offers, the third gets
        // none.
        listCandidate[i]->Open(i < offers.size() ? offers[i] : nullptr);
    }
}

void LayerHeadhunters::OnClick(int code) {
    if (code == kSearch) OnSearch();
    if (code == kClose) {
        AudioEffectManager::PlayCloseUI();
        Owner().Hide();
    }
}

void LayerHeadhunters::OnEventToggle(int avatar, bool isWanted) {
    Filter().can_play[avatar] = isWanted;
    if (isAutoFlush) StopAuto("修改了设定，自动刷新停止。");
}

void LayerHeadhunters::OnToggleEvent(bool isOn) {
    // Switching the toggle on starts nothing by itself; the search button does that. Switching it
    // off ends a running refresh at once.
    if (!isOn) isAutoFlush = false;
}

void LayerHeadhunters::OnCandidate(PerfabCandidate& card, int code) {
    if (code != PerfabCandidate::kHire) return;
    // Asked before HireCandidate, which would also refuse a full team but gives no reason for its
    // refusal.
    if (IsTeamFull()) return MainCanvasControl::IPopText("队伍人员达到上限!");
    if (!HireCandidate(*card.saveNewRoleOne)) return;
    if (callback) callback(0);
    // The hired candidate is now marked as used, so the cards are opened again.
    ShowCandidates();
}

void LayerHeadhunters::OnSearch() {
    if (isAutoFlush) {
        StopAuto("自动刷新已停止");
    } else if (toggleAuto->IsOn()) {
        // Set before the first step: if that step stops for want of essence, the flag must end up
        // cleared, not be set again afterwards.
        isAutoFlush = true;
        AutoAI(true);
    } else if (IsFilterNarrowed() && IsWantedCandidateOffered()) {
        // The filter as it comes lets every candidate through, and so guards none.
        MainCanvasControl::Confirm(Bound(*this, &LayerHeadhunters::RandNewCandidate), "队员刷新提醒",
                                   "有自定义高级队员筛选提醒!<br>您确定要刷新队员吗?");
    } else {
        RandNewCandidate();
    }
}

void LayerHeadhunters::RandNewCandidate() {
    if (!SearchCandidates()) return MainCanvasControl::IPopText("<sprite=1>不足!");
    ShowCandidates();
}

void LayerHeadhunters::AutoAI(bool reset) {
    if (!CanAffordSearch()) return StopAuto("<sprite=1>不足，自动刷新停止。");
    // The first step skips this test, because the player has just asked for a new set. Each later
    // step judges the set drawn by the one before, so a wanted candidate is kept and not paid
    // away.
    if (!reset && IsWantedCandidateOffered()) return StopAuto("找到合适的候选队员，自动刷新停止。");
    RandNewCandidate();
}

void LayerHeadhunters::StopAuto(std::string toast) {
    // The flag is not cleared here: turning the toggle off reaches OnToggleEvent, which does it. A
    // silent change would leave the refresh running.
    toggleAuto->SetOn(false);
    MainCanvasControl::IPopText(std::move(toast));
}

}  // namespace myriad
