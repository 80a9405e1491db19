#include "ui/main_canvas/offline_settlement.h"

#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "services/video/ad_manager.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/main_canvas/offline_replay.h"
#include "ui/widgets/perfab_message_box.h"

namespace myriad {
namespace {

SaveOfflineOffer& Unpaid() { return GameState().dataSave.offlineOffer; }

}  // namespace

void OfflineSettlement::EnterGame(bool isFirstAnswer, bool isConfirmed) {
    DataSave& save = GameState().dataSave;
    if (isFirstAnswer && save.timeBehind > 0 && save.time > save.timeBehind) {
        leadAtStart = save.time - save.timeBehind;
    }
    // A new game has been away from nothing; any other waits for the clock, and is settled when it comes.
    if (!MainCanvasControl::isNetworkTime()) {
        if (isFirstAnswer && save.time > 0) MainCanvasControl::IPopText("暂未获取网络时间，离线收益稍后发放");
        return;
    }
    if (!isSettled) {
        const DateTime now = MainCanvasControl::NowTime();
        if (save.time == 0) save.time = now.ToTicks();
        if (const std::optional<std::int64_t> away = TakeAbsence(now, isConfirmed)) {
            isSettled = true;
            Earn(*away);
        }
    }
    // An offer that a past run left unanswered comes back with the first clock, with or without a new one.
    if (!Unpaid().IsEmpty() && !box && !isWatching) Offer();
}

bool OfflineSettlement::SettleTimeAway() {
    if (!isTimeAway) return false;
    // A video for the open offer pays that offer alone; the stamp waits where the absence began, in the save
    // too, until the video has ended.
    if (isWatching) return true;
    isTimeAway = false;
    DataSave& save = GameState().dataSave;
    const DateTime now = MainCanvasControl::NowTime();
    if (now.ToTicks() < save.time) return false;
    const std::int64_t away = (now - DateTime(save.time)) / kTicksPerSecond;
    save.time = now.ToTicks();
    save.timeBehind = 0;
    save.timeDevice = MainCanvasControl::DeviceTime().ToTicks();
    save.isTimeLone = !MainCanvasControl::IsTimeConfirmed();
    Earn(away);
    if (!Unpaid().IsEmpty() && !box && !isWatching) Offer();
    return true;
}

void OfflineSettlement::Earn(std::int64_t secondsAway) {
    const std::optional<SaveOfflineOffer> earned = OfflineEarningsFor(secondsAway);
    if (!earned) return;
    // The offer joins the save with the stamp that it uses up, before the replay's first save.
    Unpaid().Add(*earned);
    if (!replay->IsRunning()) replay->JumpMapEx(earned->tickOffline);
}

std::optional<std::int64_t> OfflineSettlement::TakeAbsence(DateTime now, bool isConfirmed) {
    DataSave& save = GameState().dataSave;
    const Ticks device = MainCanvasControl::DeviceTime().ToTicks();
    const bool isBounded = save.timeDevice > 0;
    const std::optional<std::int64_t> away =
        isBounded ? TakeBoundedAbsence(now, isConfirmed) : TakeUnboundedAbsence(now, isConfirmed);
    if (away || isBounded) save.timeDevice = device;
    return away;
}

std::int64_t OfflineSettlement::TakeBoundedAbsence(DateTime now, bool isConfirmed) {
    DataSave& save = GameState().dataSave;
    const Ticks deviceAway = MainCanvasControl::DeviceTime().ToTicks() - save.timeDevice;
    // Where the last run's clock stood: the stamp, or behind it, where servers had put the clock back.
    std::optional<Ticks> serverAway;
    if (now.ToTicks() >= save.time) {
        serverAway = now.ToTicks() - save.time;
    } else if (save.timeBehind > 0 && now.ToTicks() >= save.timeBehind) {
        serverAway = now.ToTicks() - save.timeBehind;
    }
    Ticks away = 0;
    if (isConfirmed && !save.isTimeLone) {
        // Servers that agree now, and agreed when the stamp was taken, say how long the player was away.
        away = serverAway.value_or(0);
    } else if (!serverAway) {
        // The clock stands before the last one: one of the two is wrong, and only the computer can tell how
        // long the player was away.
        away = std::max<Ticks>(deviceAway, 0);
    } else if (deviceAway < 0) {
        away = *serverAway;
    } else {
        away = std::min(*serverAway, deviceAway);
    }
    // Both stamps take this start's clocks, so that the next start measures from here, whichever was wrong.
    save.time = now.ToTicks();
    save.timeBehind = 0;
    save.isTimeLone = !isConfirmed;
    return away / kTicksPerSecond;
}

std::optional<std::int64_t> OfflineSettlement::TakeUnboundedAbsence(DateTime now, bool isConfirmed) {
    DataSave& save = GameState().dataSave;
    const DateTime lastPlayed(save.time);
    const DateTime behind(save.time - leadAtStart);
    const bool isLaterThanTheLastRun = leadAtStart > 0 && now >= behind;
    std::int64_t away = 0;
    if (now >= lastPlayed) {
        away = (now - lastPlayed) / kTicksPerSecond;
    } else if (isConfirmed) {
        // Servers that agree put the clock before the stamp: a wrong answer set it ahead, and it comes back.
        if (isLaterThanTheLastRun) away = (now - behind) / kTicksPerSecond;
    } else if (isLaterThanTheLastRun) {
        // A lone clock behind the stamp once more, and later than where the last run's stood: one of the two
        // is wrong, and this start cannot tell which. The time away counts from the last run's clock, and the
        // stamp moves on by it as by time played, so that neither is paid twice.
        save.time = lastPlayed.AddTicks(now - behind).ToTicks();
        save.timeBehind = now.ToTicks();
        save.isTimeLone = true;
        return (now - behind) / kTicksPerSecond;
    } else {
        return std::nullopt;
    }
    save.time = now.ToTicks();
    save.timeBehind = 0;
    save.isTimeLone = !isConfirmed;
    return away;
}

bool OfflineSettlement::SettleUnanswered() {
    if (Unpaid().IsEmpty() || !box) return false;
    OfflineAward(false);
    return true;
}

void OfflineSettlement::PayBeforeNewRun() {
    if (Unpaid().IsEmpty()) return;
    isWatching = false;
    if (box) box->Owner().Destroy();
    carried = std::exchange(Unpaid(), {});
    PayOfflineCurrencies(carried, false);
}

void OfflineSettlement::PayAfterNewRun() {
    if (carried.IsEmpty()) return;
    PayOfflineDrops(std::exchange(carried, {}), false);
    MainCanvasControl::WantSave();
}

void OfflineSettlement::OnFrame() {
    if (box && !Unpaid().IsEmpty()) box->textInfo->SetText(BoxText());
}

void OfflineSettlement::Offer() {
    box = MainCanvasControl::MessageADBox(Bound(*this, &OfflineSettlement::OnEventOffline), "离线收益",
                                          BoxText(), "广告翻倍", "基础收益");
}

/// The money as the answer would pay it now, with the multipliers.
std::string OfflineSettlement::BoxText() const {
    const ConfigGame& tuning = ConfigDescription::configHome().configGame;
    return Format(
        "离线收益:<br>金币{0}<br>科技点:{1}<br>是否看广告收取更多收益:<br>金币X{2}<br>科技点X2<br>装备掉落率X{3}。",
        BigIntegerExtends::BToS(GameState().MoneyReward(Unpaid().offlineMoney)), Unpaid().offlineEvolution,
        tuning.doubleAD, tuning.percentDropWeapon);
}

void OfflineSettlement::OnEventOffline(int code) {
    if (Unpaid().IsEmpty()) return;
    if (code != PerfabMessageBox::kVideo) return OfflineAward(false);
    isWatching = MainCanvasControl::PlayAD(Bound(*this, &OfflineSettlement::OfflineAward, true),
                                           Bound(*this, &OfflineSettlement::OnVideoEnded));
    // A video that cannot start has said why in a toast; the offer stands.
    if (!isWatching) Offer();
}

void OfflineSettlement::OnVideoEnded(int code) {
    if (code != ADManager::kFailed && code != ADManager::kLeftEarly) return;
    isWatching = false;
    if (Unpaid().IsEmpty()) return;
    if (code == ADManager::kFailed) {
        MainCanvasControl::IPopText("视频播放失败，离线收益仍可领取");
        return Offer();
    }
    // Leaving the video before its reward is the player's answer, and it pays nothing.
    Unpaid() = {};
    MainCanvasControl::WantSave();
}

void OfflineSettlement::OfflineAward(bool isLookAD) {
    isWatching = false;
    if (Unpaid().IsEmpty()) return;
    PayOfflineEarnings(std::exchange(Unpaid(), {}), isLookAD);
    // The replay has already saved the new time stamp; the pay must not wait a minute behind it.
    MainCanvasControl::WantSave();
}

}  // namespace myriad
