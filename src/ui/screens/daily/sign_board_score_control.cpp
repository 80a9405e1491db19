/*
 * Pays a daily allowance: first a fixed sum for each free claim, then a sum per watched video that
 * grows with the videos already seen. Every frame takes the buttons and the next amount from the
 * claim counter in the save. A click pays a free claim at once, or starts a video whose reward
 * callback pays later. Both ways end in Pay, which moves the counter on.
 */
#include "ui/screens/daily/sign_board_score_control.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/daily/subsidy_claims.h"

namespace myriad {
namespace {

const ConfigSignBoard& Board() { return ConfigDescription::configHome().configAD.configSignBoard; }

// Built anew on each call. `made` refers to the counter in the save, so raising it through this
// temporary changes the save itself.
SubsidyClaims Claims() {
    return {GameState().dataSave.saveSignBoard.lookCountScore, Board().freeCountScore, Board().adCountScore};
}

/// What the day's earlier videos add to the next one. Midnight may have passed during that video.
std::int64_t VideoIncrease() {
    // After a reset of the counter, with 0 made and 3 free claims, VideosWatched is -3; the floor
    // of 0 then leaves the plain video sum.
    return std::max<std::int64_t>(Claims().VideosWatched(), 0) * Board().valueScoreADAdd;
}

std::string NextAmount() {
    const SubsidyClaims claims = Claims();
    if (claims.IsFree()) return std::to_string(Board().valueScoreFree);
    if (!claims.HasVideosLeft()) return "今日领取完成";
    if (claims.VideosWatched() == 0) return std::to_string(Board().valueScoreAD);
    return Format("{0}+{1}", Board().valueScoreAD, VideoIncrease());
}

void Pay(std::int64_t amount, std::int64_t icons, const Button& from) {
    MainCanvasControl::IPopText(Format("每日补贴{0}<sprite=1>", amount));
    GameState().AddScore(amount);
    MainCanvasControl::IAddScoreRunner(from.Owner().WorldPosition(), icons);
    ++Claims().made;
}

}  // namespace

void SignBoardScoreControl::OnStart() { textSignBoardDesc->SetText(Board().scoreDesc); }

void SignBoardScoreControl::OnFrame() {
    Claims().Show(*btnSignBoardFree, *textSignBoardFree, *btnSignBoardAD, *textSignBoardAD);
    textSignBoard->SetText(NextAmount());
}

void SignBoardScoreControl::OnClick() {
    if (Claims().IsFree()) {
        Pay(Board().valueScoreFree, Board().freeCountScore, *btnSignBoardFree);
    } else if (Claims().HasVideosLeft()) {
        MainCanvasControl::PlayAD(Bound(*this, &SignBoardScoreControl::OnVideoReward));
    }
}

void SignBoardScoreControl::OnVideoReward() {
    // Checked again, since the counter may have changed while the video ran.
    if (!Claims().HasVideosLeft()) return;
    // Worked out before Pay raises the counter. With a base of 100, a step of 20 and a maximum of
    // 150, the third video pays 140 and the fourth 150.
    const auto amount =
        std::min<std::int64_t>(Board().valueScoreADMax, Board().valueScoreAD + VideoIncrease());
    Pay(amount, amount, *btnSignBoardAD);
}

}  // namespace myriad
