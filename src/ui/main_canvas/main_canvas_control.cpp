#include "ui/main_canvas/main_canvas_control.h"

#include "battle/home_land.h"
#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "foundation/time/network_time.h"
#include "foundation/time/time_zone.h"
#include "services/video/ad_manager.h"
#include "services/web_links.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/gifts/layer_storehouse_gifts.h"
#include "ui/main_canvas/auto_fly_switch.h"
#include "ui/main_canvas/buff_bar.h"
#include "ui/main_canvas/game_scene_host.h"
#include "ui/main_canvas/offline_settlement.h"
#include "ui/main_canvas/skill_panel.h"
#include "ui/main_canvas/toast_queue.h"
#include "ui/screens/home/layer_home.h"

namespace myriad {
namespace {

constexpr float kAutosaveSeconds = 60;
/// A frame longer than this is no play: the machine slept, or the program was stopped.
constexpr double kLongestPlayedFrame = 60;
constexpr int kFreeSpeed = 2;  ///< The most without the speed buff.
constexpr int kTopSpeed = 3;

void RollDayOver(DateTime now) {
    SaveAchievement& counts = GameState().saveAchievement();
    if (!GameState().dataSave.zone.IsNewDay(now, counts.timeGameTick)) return;
    counts.timeGameDays = SaturatingAdd(counts.timeGameDays, 1);
    counts.timeGameTick = now.ToTicks();
    counts.countADHome = 0;
    counts.countADOneDay = 0;
    GameState().dataSave.InitNewDay();
}

bool HasHomeVideosLeft() {
    return GameState().saveAchievement().countADHome < ConfigDescription::configHome().configAD.homeADCount;
}

void GrantHomeVideoBuffs() {
    if (!HasHomeVideosLeft()) return;
    ++GameState().saveAchievement().countADHome;
    for (const std::string& name : ConfigDescription::configHome().configAD.buffADNames) {
        GameState().AddOneBuffer(name, MainCanvasControl::NowTime().ToTicks());
    }
}

}  // namespace

void MainCanvasControl::OnWake() {
    BecomeInstance();
    GameState().SetHost(std::make_unique<GameSceneHost>());
    GameState().Read();
}

void MainCanvasControl::OnEnable() {
    time_save = 0;
    OnAppResume();
}

void MainCanvasControl::OnStart() {
    ADManager::Instance().LoadAD();
    GameState().dataSave.CheckUserID();
    OnToggleEvent(false);
    isStarted = true;
    HomeLand::Instance()->onResetMap.Add(Bound(*this, &MainCanvasControl::ResetMap));
    HomeLand::Instance()->OpenMap(false);
    CheckNetWorkTime(true);
}

void MainCanvasControl::OnFrame() {
    for (const QueuedAdEvent& event : std::exchange(listEvent, {})) event.DoEvent();
    if (!clock.IsAnswered()) return;

    const int speed = RunningSpeed();
    Time::SetScale(static_cast<float>(speed));
    ShowSpeed(speed);
    BigIntegerExtends::SetScientificNotation(GameState().isFEOpen());
    CountPlayTime(Time::RealDelta());
    if (clock.isNetworkTime()) FollowZone(false);
    if (std::exchange(isReloadBuff, false)) ReloadBuff();
    if (clock.isNetworkTime() && Time::ClockDelta() > kLongestPlayedFrame) offline->NoteTimeAway();
    if (!offline->SettleTimeAway()) MoveStampOn(Time::RealDelta());
    if (clock.isNetworkTime()) {
        FollowClock();
    } else {
        CheckNetWorkTime(false);
    }
    toasts->Advance(Time::Delta());
    ShowMarkers();
}

void MainCanvasControl::OnAppPause() {
    if (clock.IsAnswered()) GameState().Save();
    isSaved = true;
}

void MainCanvasControl::OnAppResume() {
    isSaved = false;
    // A machine that wakes may have its network back before the game has played another 30 seconds.
    if (isStarted) CheckNetWorkTime(!clock.isNetworkTime());
    if (clock.isNetworkTime()) FollowZone(true);
}

void MainCanvasControl::OnAppQuit() {
    if (offline->SettleUnanswered()) isSaved = false;
    if (!isSaved) OnAppPause();
}

void MainCanvasControl::CheckNetWorkTime(bool bRetain) {
    // The answer of a query, good or failed, always comes, and the next one waits for it.
    if (clock.IsAsking() || (!bRetain && !clock.IsDueForQuery())) return;
    clock.Ask();
    AsyncNetworkTime(Bound(*this, &MainCanvasControl::OnNetworkTime));
}

void MainCanvasControl::AsyncNetworkTime(NetworkTime::Callback callback) {
    LogInfo("查询网络时间");
    NetworkTime::GetNetworkTimeAsyncPool(std::move(callback));
}

void MainCanvasControl::OnNetworkTime(NetworkAnswer answer) {
    const bool isFirst = !clock.IsAnswered();
    const bool isTaken = clock.Set(answer);
    // Nothing daily follows an answer that was not taken: the clock runs on as it was.
    if (answer.IsValid() && !isTaken) {
        LogInfo("网络时间与游戏时钟不符，暂不采用: {}", answer.LocalTime().ToString());
    }
    if (isTaken) {
        FollowZone(true);
        HealDaysAhead(answer.isConfirmed);
    }
    if (isFirst || isTaken) offline->EnterGame(isFirst, answer.isConfirmed);
}

void MainCanvasControl::FollowZone(bool isForced) {
    const std::int64_t minute = clock.Instant() / 60'000;
    if (!isForced && minute == zoneMinute) return;
    zoneMinute = minute;
    clock.SetZoneOffset(TimeZone::OffsetAt(clock.Instant()));
    GameState().dataSave.FollowZone(clock.ZoneOffset(), clock.NowTime());
}

void MainCanvasControl::HealDaysAhead(bool isConfirmed) {
    const DateTime now = clock.NowTime();
    GameState().dataSave.HealDaysAhead(now, isConfirmed ? now : std::max(now, clock.DeviceTime()));
}

void MainCanvasControl::WantSave() {
    if (Instance()) Instance()->time_save = kAutosaveSeconds;
}

void MainCanvasControl::WantReloadBuff() {
    if (Instance()) Instance()->isReloadBuff = true;
}

void MainCanvasControl::CountPlayTime(float realSeconds) {
    // A minimised game plays on, so what the pause saved is already out of date.
    isSaved = false;
    clock.Advance(Time::ClockDelta());
    GameState().saveAchievement().TotalGameTime += realSeconds;
    time_save += realSeconds;
    if (time_save <= kAutosaveSeconds) return;
    GameState().Save();
    time_save = 0;
}

void MainCanvasControl::ReloadBuff() {
    GlobalRole& state = GameState();
    state.SumBuffs();
    buffBar->AddMissingIcons();
    state.Calculate();

    int& storedSpeed = state.dataSave.saveAutoFly.speed;
    if (state.bonus.gBufferSpeedPlayer >= 1 && storedSpeed >= kFreeSpeed) {
        SetSpeed(std::min(storedSpeed, kTopSpeed));
    } else {
        storedSpeed = 0;
    }
}

void MainCanvasControl::FollowClock() {
    GlobalRole& state = GameState();
    DataSave& save = state.dataSave;
    const DateTime now = clock.NowTime();

    buttonGift->SetShown(!save.saveGiftPack.isEmpty());
    if (std::exchange(state.isLoad, false)) {
        state.initRoleBuff(now);
        WantReloadBuff();
    }
    RollDayOver(now);
    redPointMission->SetShown(!save.saveMission.isAward || save.zone.IsNewDay(now, save.saveMission.time));
    state.Update(now.ToTicks());
    for (const std::int64_t eggs : state.saveGameCultivation().counts) {
        if (red_IncubationRoom == 0 && eggs > 0) red_IncubationRoom = eggs;
    }
}

void MainCanvasControl::MoveStampOn(float realSeconds) {
    // The stamp says when the game was last played, and what is played is no absence: it moves on by the time
    // played, and to the clock when that is later. It does not follow a clock behind it, so that neither a
    // run before any server has answered nor a server far behind makes the next true answer pay for time
    // that was played; where that clock stands is kept beside it, for the next start to judge. Only the
    // offline settlement moves it back.
    // The computer's clock beside it follows the same way: once this run's absence is settled it reads the
    // computer's clock of the last moment played, and before that it moves on by the time played.
    DataSave& save = GameState().dataSave;
    const auto moveOn = [realSeconds](Ticks& stamp) {
        if (stamp > 0) stamp = DateTime(stamp).AddSeconds(realSeconds).ToTicks();
    };
    if (clock.isNetworkTime() && offline->IsSettled()) {
        save.timeDevice = clock.DeviceTime().ToTicks();
    } else {
        moveOn(save.timeDevice);
    }
    const Ticks now = clock.NowTime().ToTicks();
    if (clock.isNetworkTime() && now >= save.time) {
        save.time = now;
        save.timeBehind = 0;
        save.isTimeLone = !clock.IsConfirmed();
        return;
    }
    moveOn(save.time);
    if (clock.isNetworkTime()) {
        save.timeBehind = now;
    } else {
        moveOn(save.timeBehind);
    }
}

void MainCanvasControl::ShowMarkers() {
    const GlobalRole& state = GameState();
    homeADRead->SetShown(state.saveAchievement().countADHome == 0);
    adMoneyRed->SetShown(state.dataSave.saveSignBoard.lookCountMoney == 0);
    adScoreRed->SetShown(state.dataSave.saveSignBoard.lookCountScore == 0);
    homeParticleEffect->SetShown(state.countHomeParticelEffect > 0 && state.isEffectOpen());
    buffBar->ShowPets();
    autoFly->Follow();
}

bool MainCanvasControl::CanRunAtTopSpeed() const {
    return clock.isNetworkTime() && GameState().bonus.gBufferSpeedPlayer > 0;
}

int MainCanvasControl::RunningSpeed() const {
    return CanRunAtTopSpeed() ? speedGame : std::min(speedGame, kFreeSpeed);
}

void MainCanvasControl::ShowSpeed(int speed) { textGameSpeed->SetText(Format("X{0}", speed)); }

void MainCanvasControl::SetSpeed(int speed) {
    speedGame = speed;
    GameState().dataSave.saveAutoFly.speed = speed;
    ShowSpeed(RunningSpeed());
}

void MainCanvasControl::OnClickGameSpeed() {
    AudioEffectManager::PlayClick();
    // The button steps through the speeds that can run: a chosen 3 that runs at 2 without the buff reads X2,
    // and its next step is 1.
    SetSpeed(speedGame < (CanRunAtTopSpeed() ? kTopSpeed : kFreeSpeed) ? speedGame + 1 : 1);
}

void MainCanvasControl::OnToggleEvent(bool bo) {
    const Ref<Object> panels[] = {layerHome->Owner(), layerEvolution, layerPackageControl, layerCollection,
                                  layerLottery};
    for (std::size_t tab = 0; tab < toggle.size(); ++tab) {
        if (panels[tab]) panels[tab]->SetShown(toggle[tab]->IsOn());
    }
    if (bo) AudioEffectManager::PlayClick();
}

void MainCanvasControl::OnClick(int code) {
    switch (code) {
        case kOpenMenu:
            AudioEffectManager::PlayOpenUI();
            layerGameMenu->Show();
            break;
        case kOpenGroupLink:
            AudioEffectManager::PlayClick();
            AppServices::Instance()->OpenUrl(WebLinks::Instance()->group);
            break;
        case kHomeVideo: WatchHomeVideo(); break;
        case kClaimStoredGifts:
            if (layerStorehouseGifts->Owner().IsShown()) layerStorehouseGifts->OpenGiftQuick();
            break;
        case kCloseSkill:
            AudioEffectManager::PlayCloseUI();
            contentSkillInfo->Owner().Hide();
            break;
    }
}

void MainCanvasControl::WatchHomeVideo() {
    if (!HasHomeVideosLeft()) return;
    AudioEffectManager::PlayClick();
    // The buffs would start at no time at all, and the video would be spent for nothing.
    if (!isNetworkTime()) return IPopText(std::string(kTextNoClock));
    PlayMainAD(GrantHomeVideoBuffs);
}

}  // namespace myriad
