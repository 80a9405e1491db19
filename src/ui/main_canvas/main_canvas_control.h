#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/template.h"
#include "ui/main_canvas/game_clock.h"
#include "ui/main_canvas/queued_ad_event.h"

namespace myriad {

class AutoFlySwitch;
class BigInteger;
class BuffBar;
class GetGiftContorl;
class LayerAnimatorMoneyScore;
class LayerCollectionTop;
class LayerHeadhunters;
class LayerHome;
class LayerStorehouseGifts;
class LayerSwitchControl;
class OfflineSettlement;
class PanelDescription;
class PerfabMessageBox;
class SkillPanel;
class Text;
class ToastQueue;
class Toggle;
struct ConfigSkill;

/// The game scene's main loop, and the services that every screen asks of it. The static forms do nothing
/// while there is no main canvas.
class MainCanvasControl final : public Component, public Singleton<MainCanvasControl> {
public:
    enum Code {
        kOpenMenu = 3,
        kOpenGroupLink = 4,
        kHomeVideo = 5,
        kClaimStoredGifts = 6,
        kCloseSkill = -101
    };
    enum Game { kExplore = 0, kCultivation = 1 };

    /// Gets `PerfabMessageBox::kOk`, `kCancel` or `kVideo`.
    using Answer = std::function<void(int code)>;

    static DateTime NowTime() { return Instance() ? Instance()->clock.NowTime() : DateTime(); }
    static bool isNetworkTime() { return Instance() && Instance()->clock.isNetworkTime(); }
    /// The computer's own clock, which bounds what a lone server pays and never pays by itself.
    static DateTime DeviceTime() { return Instance() ? Instance()->clock.DeviceTime() : DateTime(); }
    /// Whether servers that agree set the clock.
    static bool IsTimeConfirmed() { return Instance() && Instance()->clock.IsConfirmed(); }
    /// The toast of a timed action that the unknown clock refuses.
    static constexpr std::string_view kTextNoClock = "时间错误，请稍后再试!!";
    /// Asks the time servers when forced, or when enough has been played since the last answer; never
    /// while a query is out.
    void CheckNetWorkTime(bool bRetain);

    /// The next frame saves, once the first time answer is in.
    static void WantSave();
    static void WantReloadBuff();

    static void IPopText(std::string text);
    /// `boxid` is a mask of `PerfabMessageBox::ID_MB_*`. An empty button text keeps the usual one. The box is
    /// returned for a caller that keeps its text up to date; it is empty without a main canvas.
    static Ref<PerfabMessageBox> MessageBox(Answer callback, std::string_view title, std::string_view text,
                                            int boxid, std::string_view okText = {},
                                            std::string_view cancelText = {});
    static void MessageBoxOKCancel(Answer callback, std::string_view title, std::string_view text,
                                   std::string_view okText = {}, std::string_view cancelText = {});
    static void MessageBoxOK(std::string_view title, std::string_view text, std::string_view okText = {});
    static Ref<PerfabMessageBox> MessageADBox(Answer callback, std::string_view title, std::string_view text,
                                              std::string_view adText = {}, std::string_view cancelText = {});
    /// An OK/cancel box that runs `onOk` when the player agrees.
    static void Confirm(std::function<void()> onOk, std::string_view title, std::string_view text);

    /// False, after a toast, when no video can play. The success runs in the frame after the reward, and
    /// again for a repeat reward; the failure runs with code 1 when a rewarded video closes.
    static bool PlayAD(QueuedAdEvent::Success successAction, QueuedAdEvent::Failure failureAction = {});
    bool PlayMainAD(QueuedAdEvent::Success successAction, QueuedAdEvent::Failure failureAction = {});

    /// Icons that fly from a point of the canvas to the top bar.
    static void IAddMoneyRunner(Vec2 pos, int count);
    static void IAddScoreRunner(Vec2 pos, const BigInteger& count);

    /// Puts out the tab bar's red points that no longer hold.
    static void ICheckRed();
    static void ICloseAll();
    static void ShowInstructions(std::string_view key);
    static void ShowSkillPanel(const ConfigSkill& configSkill);

    void CloseAll();
    /// The way out of every other tab.
    void ShowHome();
    void OpenGame(int code);
    void OpenNewMapPoint();
    void OpenCollectionTop(int code);
    void OpenHeadhunters(std::function<void(int)> callback);
    /// Delivers the gifts of a redeemed code; false when the gift table lacks it.
    bool OpenGift(const std::string& key);
    void ReloadPlayer();
    void ResetMap();

    void OnClick(int code);
    void OnToggleEvent(bool bo);
    void OnClickGameSpeed();

    /// Above 0 while eggs wait and none has been placed since; the incubation room clears it.
    std::int64_t red_IncubationRoom = 0;

    std::vector<Ref<Toggle>> toggle;  ///< Home, evolution, package, collection, games.
    Ref<LayerHome> layerHome;
    Ref<Object> layerEvolution, layerPackageControl, layerCollection, layerLottery;
    Ref<Text> textGameSpeed;
    Ref<Object> buttonGift, adMoneyRed, adScoreRed, homeADRead, redPointMission, homeParticleEffect;

    Ref<Object> gameObjectMessageBox;
    Template<PerfabMessageBox> perfabMessageBox;
    Ref<Object> contentFun;  ///< Parent of help pages.
    Template<PanelDescription> panelDescription;
    Ref<Object> contentGame;
    Template<> perfabSimgameExplore, perfabSimgameCultivationControl;

    Ref<ToastQueue> toasts;
    Ref<BuffBar> buffBar;
    Ref<AutoFlySwitch> autoFly;
    Ref<OfflineSettlement> offline;
    Ref<SkillPanel> contentSkillInfo;
    Ref<LayerAnimatorMoneyScore> layerAnimatorMoneyScore;
    Ref<LayerSwitchControl> layerSwitchControl;
    Ref<Object> layerGameMenu, layerNewStartMapPoint;
    Ref<LayerHeadhunters> layerHeadhunters;
    Ref<LayerCollectionTop> layerCollectionTop;
    Ref<GetGiftContorl> layerGiftContorl;
    Ref<LayerStorehouseGifts> layerStorehouseGifts;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause() override;
    void OnAppResume() override;
    void OnAppQuit() override;

    void AddEvent(QueuedAdEvent event) { listEvent.push_back(std::move(event)); }
    /// The answer comes on the main thread; a failed query gives none.
    static void AsyncNetworkTime(NetworkTime::Callback callback);
    void OnNetworkTime(NetworkAnswer answer);
    void CountPlayTime(float realSeconds);
    void ReloadBuff();
    void FollowClock();
    /// Names the clock's time in the computer's zone as it stands at the clock's moment, and moves the save's
    /// local times with it. Looks once a minute of the clock, unless forced.
    void FollowZone(bool isForced);
    /// After an answer that the clock took: the days that a clock ahead counted come back, where servers
    /// agree, or where a lone server and the computer's clock both put them ahead.
    void HealDaysAhead(bool isConfirmed);
    /// Moves the save's time stamp on with the time played. Only the offline settlement moves it back.
    void MoveStampOn(float realSeconds);
    void ShowMarkers();
    bool CanRunAtTopSpeed() const;
    /// The chosen speed, or less while the top speed cannot run.
    int RunningSpeed() const;
    /// The button reads the speed that runs, not the one chosen.
    void ShowSpeed(int speed);
    void SetSpeed(int speed);
    void WatchHomeVideo();
    PerfabMessageBox& ShowMessageBox(Answer callback, std::string_view title, std::string_view text,
                                     int boxid, std::string_view okText, std::string_view cancelText);

    GameClock clock;
    std::vector<QueuedAdEvent> listEvent;  ///< The video manager reports on the main thread.
    int speedGame = 1;                     ///< As chosen; the game may run slower, and then reads so.
    float time_save = 0;                   ///< Real seconds since the last autosave.
    bool isStarted = false;
    bool isSaved = false;  ///< Nothing has been played since a pause saved.
    bool isReloadBuff = false;
    std::int64_t zoneMinute = -1;  ///< Of the clock, when the zone was last looked at.
};

}  // namespace myriad
