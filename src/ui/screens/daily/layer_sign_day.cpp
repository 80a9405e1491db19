#include "ui/screens/daily/layer_sign_day.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

SaveGameBase& Streak() { return GameState().dataSave.saveGameBase; }

bool IsOpenOn(DateTime now) { return GameState().dataSave.zone.IsNewDay(now, Streak().time_sign); }

bool CanSignIn() { return MainCanvasControl::isNetworkTime() && IsOpenOn(MainCanvasControl::NowTime()); }

/// Whether a whole day has passed without a sign-in, or there never was one: the day after the last one has
/// ended too.
bool IsBrokenOn(DateTime now) {
    const SaveZone& zone = GameState().dataSave.zone;
    if (Streak().time_sign <= 0) return true;
    return zone.IsNewDay(now, zone.DayEnd(DateTime(Streak().time_sign)).ToTicks());
}

/// `now` is when the player asked, so a video that runs over midnight still counts for that day.
void SignIn(DateTime now) {
    if (!IsOpenOn(now)) return;
    SaveGameBase& streak = Streak();
    streak.sign = IsBrokenOn(now) ? 1 : SaturatingAdd(streak.sign, 1);
    streak.signMax = std::max(streak.signMax, streak.sign);
    streak.time_sign = now.ToTicks();
}

std::string Describe() {
    const SaveGameBase& streak = Streak();
    if (streak.signMax == 0) return "签到可以获得更多丰厚奖励!";
    std::string_view format = "连续签到:{0}({1})<br>历史最高连续签到:{2}<br>金币奖励:X{3}<br>精华奖励:X{4}";
    if (!MainCanvasControl::isNetworkTime()) {
        format = "连续签到:{0}({1})(网络异常)<br>历史最高连续签到:{2}<br>金币奖励:X{3}<br>精华奖励:X{4}";
    } else if (IsBrokenOn(MainCanvasControl::NowTime())) {
        format = "连续签到:{0}({1})(中断)<br>历史最高连续签到:{2}<br>金币奖励:X{3}<br>精华奖励:X{4}";
    }
    return Format(format, streak.sign, DateTime(streak.time_sign).ToString(), streak.signMax,
                  SaturatingAdd(streak.signMax, 1), streak.signMax / 10 + 2);
}

}  // namespace

void LayerSignDay::OnFrame() {
    textDesc->SetText(Describe());
    buttonAD->SetInteractable(CanSignIn());
}

void LayerSignDay::OnClick() {
    if (CanSignIn()) MainCanvasControl::PlayAD([now = MainCanvasControl::NowTime()] { SignIn(now); });
}

}  // namespace myriad
