/*
 * Asks for a video by tapping the scene's one button, then compares the codes that the manager
 * reports, in their order, with what a full, abandoned or faulty video should give. The answer to
 * the request is stored at the tap, while the codes arrive later through the callback.
 */
#include "journeys/journey.h"
#include "scenes/theme/theme.h"
#include "services/video/ad_manager.h"
#include "state/global_role.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The video manager and the stand-in for its network, under a scene of one button.
class Video : public Journey {
protected:
    void StartAndAsk(VideoFaults faults = {}) {
        options.app.settings.video = faults;
        UseScene([this]() -> Object& {
            ADManager::Instance().LoadAD();
            return FullCanvas().Add(VideoButton("观看").OnTap([this] {
                accepted = ADManager::Instance().playHomeAD([this](int code) { codes.push_back(code); });
            }));
        });
        Start();
        Tap("观看");
    }

    bool accepted = false;
    std::vector<int> codes;
};

TEST_F(Video, CoversTheGameForFiveRealSecondsAndThenRewards) {
    StartAndAsk();
    // If the countdown followed game time, a scale of 3 would end it after 1.7 seconds. At 4.7
    // real seconds 0.3 are left, shown as 1.
    Time::SetScale(3);
    EXPECT_TRUE(Sees("5秒后获得奖励"));
    EXPECT_FALSE(CanTap("观看"));
    Game().Tap(Vec2(360, 640));
    Wait(4.7);
    EXPECT_TRUE(Sees("1秒后获得奖励"));
    EXPECT_THAT(codes, IsEmpty());
    Wait(0.4);
    EXPECT_THAT(codes, ElementsAre(0, 1));
    EXPECT_EQ(Save().saveAchievement.countAD, 1);
    EXPECT_TRUE(CanTap("观看"));
}

TEST_F(Video, LeavingEarlyGivesUpTheRewardAndLoadsTheNextVideo) {
    StartAndAsk();
    Tap("放弃奖励并退出");
    // Longer than the whole video, so a reward that still came after leaving would show up in the
    // codes.
    Wait(6);
    EXPECT_THAT(codes, ElementsAre(ADManager::kLeftEarly));
    Tap("观看");
    EXPECT_TRUE(Sees("秒后获得奖励"));
}

TEST_F(Video, MisbehavesAsItsSettingsSay) {
    const struct {
        VideoFaults faults;
        bool accepted;
        std::vector<int> codes;
    } cases[] = {
        {{.fails_to_load = true}, false, {}},
        {{.fails_to_play = true}, true, {ADManager::kFailed}},
        {{.rewards_twice = true}, true, {0, 0, 1}},
    };
    for (const auto& expected : cases) {
        // The codes pile up over several starts, so each case has to empty them; the tap itself
        // overwrites `accepted`.
        codes.clear();
        StartAndAsk(expected.faults);
        Wait(5.1);
        EXPECT_EQ(accepted, expected.accepted);
        EXPECT_EQ(codes, expected.codes);
        EXPECT_TRUE(CanTap("观看"));
    }
}

}  // namespace
}  // namespace myriad
