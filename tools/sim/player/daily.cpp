/*
 * Plays the recurring chores of the main screen by tapping its buttons by name or label, and asks
 * `CanTap` before using one that may not be available. The sitting's options decide whether
 * buttons that play a video are touched.
 */
#include "sim/player/daily.h"

#include "battle/home_land.h"
#include "engine/core/time.h"
#include "sim/sitting.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/missions/mission_actions.h"

namespace myriad {
namespace {

/// Opens a board of the main screen and taps its buttons for as long as they work.
void EmptyBoard(Sitting& sitting, std::string_view way, std::string_view freeButton,
                std::string_view videoButton) {
    sitting.Tap(way);
    while (!freeButton.empty() && sitting.CanTap(freeButton)) sitting.Tap(freeButton);
    while (sitting.options.watchesVideos && sitting.CanTap(videoButton)) sitting.Tap(videoButton);
    sitting.Tap("#close");
}

bool HasSpeedBuff() { return GameState().bonus.gBufferSpeedPlayer > 0; }

}  // namespace

bool TakeOfflinePay(Sitting& sitting) {
    const std::string_view answer = sitting.options.watchesVideos ? "广告翻倍" : "基础收益";
    sitting.Wait(1);
    if (!sitting.CanTap(answer)) return false;
    sitting.Tap(answer);
    // Returns only once a home map exists, so the caller can go on with a running battle.
    sitting.WaitUntil([] { return static_cast<bool>(HomeLand::Instance()->homeMap); });
    return true;
}

void DoDailyRound(Sitting& sitting) {
    // The empty name skips the loop for free buttons, as this board is used for its video button
    // alone.
    EmptyBoard(sitting, "#open.sign", {}, "#buttonAD");
    EmptyBoard(sitting, "#open.money", "#btnSignBoardMoneyFree", "#btnSignBoardMoneyAD");
    EmptyBoard(sitting, "#open.essence", "#btnSignBoardFree", "#btnSignBoardAD");
    if (const DateTime now = MainCanvasControl::NowTime(); AreMissionsExpired(now)) RefreshMissions(now);
}

// A video is watched only if more than 120 seconds of the sitting are left to profit from it. The
// buff is asked for again afterwards, so the speed button is tapped up to a scale of 3 with it and
// 2 without.
void KeepUpSpeed(Sitting& sitting) {
    constexpr double kWorthAVideoSeconds = 120;
    if (sitting.options.watchesVideos && !HasSpeedBuff() && sitting.Left() > kWorthAVideoSeconds) {
        sitting.Tap("#open.ad");
        if (sitting.CanTap("#buttonAD")) sitting.Tap("#buttonAD");
        sitting.Tap("#close");
    }

    while (Time::Scale() < (HasSpeedBuff() ? 3 : 2)) sitting.Tap("#speed");
}

}  // namespace myriad
