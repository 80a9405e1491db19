#include "ui/main_canvas/offline_settlement.h"

#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/main_canvas/offline_replay.h"
#include "ui/widgets/perfab_message_box.h"

namespace myriad {

void OfflineSettlement::EnterGame() {
    Ticks& lastPlayed = GameState().dataSave.time;
    // A new game has been away from nothing; any other waits for the clock, and is settled when it comes.
    if (!MainCanvasControl::isNetworkTime()) {
        if (lastPlayed > 0) MainCanvasControl::IPopText("暂未获取网络时间，离线收益稍后发放");
        return;
    }
    const DateTime now = MainCanvasControl::NowTime();
    if (lastPlayed == 0) lastPlayed = now.ToTicks();
    unpaid = OfflineEarnings::For((now - DateTime(lastPlayed)) / kTicksPerSecond);
    if (!unpaid) return;

    replay->JumpMapEx(unpaid->tickOffline);
    box = MainCanvasControl::MessageADBox(Bound(*this, &OfflineSettlement::OnEventOffline), "离线收益",
                                          BoxText(), "广告翻倍", "基础收益");
}

bool OfflineSettlement::SettleUnanswered() {
    if (!unpaid || !box) return false;
    OfflineAward(false);
    return true;
}

void OfflineSettlement::OnFrame() {
    if (unpaid && box) box->textInfo->SetText(BoxText());
}

/// The money as the answer would pay it now, with the multipliers.
std::string OfflineSettlement::BoxText() const {
    const ConfigGame& tuning = ConfigDescription::configHome().configGame;
    return Format(
        "离线收益:<br>金币{0}<br>科技点:{1}<br>是否看广告收取更多收益:<br>金币X{2}<br>科技点X2<br>装备掉落率X{3}。",
        BigIntegerExtends::BToS(GameState().MoneyReward(unpaid->offlineMoney)), unpaid->offlineEvolution,
        tuning.doubleAD, tuning.percentDropWeapon);
}

void OfflineSettlement::OnEventOffline(int code) {
    if (code == PerfabMessageBox::kVideo) {
        MainCanvasControl::PlayAD(Bound(*this, &OfflineSettlement::OfflineAward, true));
    } else {
        OfflineAward(false);
    }
}

void OfflineSettlement::OfflineAward(bool isLookAD) {
    if (!unpaid) return;
    std::exchange(unpaid, std::nullopt)->Pay(isLookAD);
    // The replay has already saved the new time stamp; the pay must not wait a minute behind it.
    MainCanvasControl::WantSave();
}

}  // namespace myriad
