/*
 * Drives ADManager with a scripted video SDK and checks the codes, toasts and counts that come of
 * it. Request asks for a video and gathers the codes of its callback, while the test plays the
 * SDK's part by setting status or calling the stored listener. Events are posted from another
 * thread and become codes only when Settle runs the engine.
 */
#include "services/video/ad_manager.h"

#include <thread>

#include "service_test.h"
#include "services/video/rewarded_video_sdk.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum VideoEvent::Kind;

// Counts the calls it gets and answers with whatever status holds at that moment. Show plays
// nothing: events happen only when a test calls listener.
struct ScriptedSdk final : RewardedVideoSdk {
    void SetDebugLog(bool) override {}
    void Start(const std::string&, const std::string&) override { ++starts; }
    void Subscribe(Listener given) override { listener = std::move(given); }
    void AutoLoad(const std::string&) override { ++loads; }
    std::string Status(const std::string&) override { return status; }
    void Show(const std::string&) override { ++shows; }

    std::string status = R"({"isReady":true})";
    Listener listener;
    int starts = 0, loads = 0, shows = 0;
};

class ADManagerTest : public ServiceTest {
protected:
    bool Request() {
        // Emptied for each request, so that codes hold the outcome of the latest one alone.
        codes.clear();
        return manager.playHomeAD([this](int code) { codes.push_back(code); });
    }
    // A reference into the saved state, so tests can set the count as well as read it.
    std::int64_t& WatchedToday() { return state.saveAchievement().countADOneDay; }

    ConfigDescription config;
    ScriptedSdk sdk;
    ADManager& manager = ADManager::Instance();
    std::vector<int> codes;
};

TEST_F(ADManagerTest, TurnsEventsIntoCodesOnTheMainThread) {
    const struct {
        std::vector<VideoEvent::Kind> events;
        std::vector<int> codes;
        int counted;
    } cases[] = {
        {{kVideoStart, kClick, kVideoEnd, kReward, kClose, kClose}, {0, 1}, 1},
        {{kReward, kAgainReward, kClose}, {0, 0, 1}, 2},
        {{kReward}, {0}, 1},
        {{kVideoStart, kClose}, {3}, 0},
        {{kPlayFail, kClose}, {2}, 0},
    };
    manager.initSDK();
    for (const auto& [events, expected, counted] : cases) {
        WatchedToday() = 0;
        ASSERT_TRUE(Request());
        std::thread([&] {
            for (const auto kind : events) sdk.listener({kind});
        }).join();
        // All events have been sent by now, yet no code may arrive before the main thread runs its
        // frame.
        EXPECT_THAT(codes, IsEmpty());
        Settle();
        EXPECT_EQ(codes, expected);
        EXPECT_EQ(WatchedToday(), counted);
    }
    // Unlike the daily count, this one is not reset between cases: 1 + 2 + 1 makes 4.
    EXPECT_EQ(state.saveAchievement().countAD, 4);
    EXPECT_EQ(sdk.starts, 1);
}

TEST_F(ADManagerTest, SaysWhyNoVideoCanPlayAndReloadsTenTimes) {
    // Nothing has called initSDK here, so the first request is turned down as too early; after
    // Settle the second one gets as far as the SDK's status.
    EXPECT_FALSE(Request());
    Settle();
    sdk.status = R"({"isLoading":true})";
    EXPECT_FALSE(Request());
    EXPECT_THAT(TakeToasts(),
                ElementsAre("广告初始化未完成，请稍后再试！！！", "广告加载中，请稍后再试！！！"));

    // Loads begun during start-up are not part of the ten.
    sdk.loads = 0;
    for (int attempt = 0; attempt < 11; ++attempt) {
        // The replies take turns, and none of them says that a video is ready or loading. Attempts
        // 0 to 9 each load again; attempt 10 only reports the failure.
        sdk.status = std::array{"", "{}", "null", "garbage"}[attempt % 4];
        EXPECT_FALSE(Request());
        EXPECT_THAT(TakeToasts(),
                    ElementsAre(attempt < 10 ? "正在努力加载广告，请稍后再试！！！" : "广告加载失败！！！"));
    }
    EXPECT_EQ(sdk.loads, 10);
    EXPECT_EQ(sdk.shows, 0);
}

TEST_F(ADManagerTest, PaysWithoutAVideoAfterTheFreeCountWhileOneIsLoaded) {
    manager.initSDK();
    WatchedToday() = config.homeConfig.configAD.freeADCount = 3;
    EXPECT_TRUE(Request());
    // Both codes are there without Settle, because no video and no other thread is involved.
    EXPECT_THAT(codes, ElementsAre(0, 1));
    EXPECT_EQ(WatchedToday(), 4);
    EXPECT_EQ(sdk.shows, 0);

    // With a free count of 0 the 4 videos already watched do not help, and a real one is shown.
    config.homeConfig.configAD.freeADCount = 0;
    EXPECT_TRUE(Request());
    EXPECT_EQ(sdk.shows, 1);

    config.homeConfig.configAD.freeADCount = 3;
    // Now 4 watched videos are enough for the 3 required, but none is loaded, so the request fails
    // without a code.
    sdk.status = "{}";
    EXPECT_FALSE(Request());
    EXPECT_THAT(codes, IsEmpty());
}

TEST_F(ADManagerTest, TheAdFreeKeyAndTheTestBuildNeedNoVideoAtAll) {
    for (const bool hasKey : {true, false}) {
        state.gStringFreeADKey = hasKey ? "key" : "";
        config.homeConfig.configGame.isTestAPK = !hasKey;
        EXPECT_TRUE(Request());
        EXPECT_THAT(codes, ElementsAre(0, 1));
    }
    // Both requests were answered at once and without initSDK, and each still counts as a video
    // watched.
    EXPECT_EQ(WatchedToday(), 2);
}

}  // namespace
}  // namespace myriad
