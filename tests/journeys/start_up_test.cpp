/*
 * Plays the way from the first scene into the game scene by tapping buttons, and checks both the
 * screen and the data folder. The files in that folder carry state from one launch to the next:
 * privacy.txt for the agreement, login.txt for the login and save5.json for the progress. Files
 * and options that a launch should meet must therefore be in place before Launch is called.
 */
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/json/json_adapters.h"
#include "journeys/start_up_journey.h"
#include "state/save/data_save_encry.h"
#include "support/bounded_memory.h"

namespace myriad {
namespace {

using StartUp = StartUpJourney;

TEST_F(StartUp, TheFirstStartAsksForAgreementAndTheSecondGoesStraightIn) {
    Start();
    // The welcome scene still stands after 1.8 seconds and has passed after 2.2, the time that
    // Launch waits.
    Wait(1.8);
    EXPECT_EQ(Scene(), kWelcomeScene);
    Wait(0.4);
    EXPECT_FALSE(CanTap("开始游戏"));
    Tap("退出");
    EXPECT_TRUE(Game().HasQuit());
    EXPECT_FALSE(VTUtils::isFileExist(Path("privacy.txt")));

    Launch();
    Press("同意");
    EXPECT_EQ(VTUtils::ReadFiles(Path("privacy.txt")), "privacy");

    Launch();
    EXPECT_FALSE(CanTap("同意"));
    Press("开始游戏");
    EXPECT_EQ(Scene(), kGameScene);
    EXPECT_EQ(VTUtils::ReadFiles(Path("login.txt")), R"({"platform":"zuno"})");
    const std::string player = Save().userid;
    Game().Quit();

    Launch();
    EXPECT_EQ(Scene(), kGameScene);
    EXPECT_EQ(Save().userid, player);
}

TEST_F(StartUp, ThePrivacyTextLinksToThePolicyWhenThereIsOne) {
    Launch();
    EXPECT_FALSE(Sees("隐私政策"));
    options.app.settings.privacy_url = "https://example.org/privacy";
    Launch();
    const Rect text = SceneTree::Instance()->Root().Find("textPrivacy")->GetBox()->ScreenArea();
    // Of two taps, one near the top of the text and one near its bottom, exactly one opens the
    // page: the link covers a part of the text, not its whole area.
    Game().Tap(text.Min() + Vec2(40, 16));
    Game().Tap(Vec2(text.x + 40, text.Max().y - 16));
    EXPECT_THAT(Game().OpenedUrls(), testing::ElementsAre("https://example.org/privacy"));
}

TEST_F(StartUp, AFailedLoginCanBeTriedAgain) {
    options.app.settings.store.failed_logins = 1;
    ReturnWithSave(SaveText(GlobalRole::VersionBuild));
    // With an agreement and a save on disk a launch logs in by itself, so the one failure is spent
    // here and stops the player in the login scene. The press below is the second try.
    Launch();
    EXPECT_EQ(Scene(), kLoginScene);
    EXPECT_FALSE(VTUtils::isFileExist(Path("login.txt")));
    Press("开始游戏");
    EXPECT_EQ(Scene(), kGameScene);
    EXPECT_EQ(Save().userid, "veteran");
}

TEST_F(StartUp, ASaveThatCannotBePlayedStaysUntouchedUntilThePlayerStartsOver) {
    // The files fail at different depths: no JSON at all, a wrapper whose data is no save, and a
    // save of a newer build. The last notice spells out VersionBuild + 1 as 139, so that literal
    // has to move with the build number.
    const std::pair<std::string, const char*> cases[] = {
        {"no JSON", "错误提示：解密存档文件错误\n程序版本["},
        {R"({"size":10,"data":"AAAA"})", "错误提示：存档文件数据错误\n程序版本["},
        {SaveText(GlobalRole::VersionBuild + 1), "存档版本[139]\n程序版本["},
    };
    for (const auto& [text, notice] : cases) {
        ReturnWithSave(text);
        Launch();
        EXPECT_TRUE(Sees(notice));
        // Neither a pause, a resume nor a quit may write over a save that the game refused to
        // play.
        Game().Pause();
        Game().Resume();
        Tap("退出");
        EXPECT_TRUE(Game().HasQuit());
        EXPECT_EQ(VTUtils::ReadFiles(saveFile), text);

        Launch();
        Press("保留旧存档，重新开始");
        EXPECT_EQ(Scene(), kGameScene);
        EXPECT_EQ(Save().version, GlobalRole::VersionBuild);
        EXPECT_NE(Save().userid, "veteran");
    }
}

TEST_F(StartUp, EveryFileErrorIsShownAndCanBeRetried) {
    // A folder where a file belongs, or the reverse, fails even for the superuser.
    const auto clearAndRetry = [this](const std::string& obstacle) {
        EXPECT_TRUE(Sees("无法写入文件")) << obstacle;
        EXPECT_FALSE(CanTap("保留旧存档，重新开始"));
        EXPECT_TRUE(CanTap("退出"));
        std::filesystem::remove(Path(obstacle));
        Press("重试");
    };
    VTUtils::WriteText(Path("QLSaveFiles"), "");
    VTUtils::CreateDirectory(Path("privacy.txt"));
    VTUtils::CreateDirectory(Path("login.txt"));
    Launch();
    clearAndRetry("QLSaveFiles");
    Press("同意");
    clearAndRetry("privacy.txt");
    // The game makes this folder after the first retry, so the damaged save cannot be planted
    // earlier; it has to be there before the start button leads on to it.
    VTUtils::WriteText(saveFile, "damaged");
    VTUtils::CreateDirectory(saveFile + ".tmp");
    Press("开始游戏");
    clearAndRetry("login.txt");
    Press("保留旧存档，重新开始");
    // The new save could not be written, and the old one is still in its place. After the retry it
    // survives under a numbered name.
    EXPECT_EQ(VTUtils::ReadFiles(saveFile), "damaged");
    clearAndRetry(saveFile + ".tmp");
    EXPECT_EQ(Scene(), kGameScene);
    EXPECT_EQ(VTUtils::ReadFiles(Path("QLSaveFiles/save5-damaged-1.json")), "damaged");
}

// A money of 60 million digits held the title for ten seconds at 400 MB: the game scene read the save again
// after the title had, and each read converted the whole text, which the repair then cut to 50,000 digits.
TEST_F(StartUp, ASaveOfEndlessNumbersOpensInLittleMemoryAndIsReadOnce) {
    using Field = BigInteger (*)(const DataSave&);
    const std::pair<std::string_view, Field> fields[] = {
        {R"({"saveGameBase":{"money":"#"}})", [](const DataSave& save) { return save.saveGameBase.money; }},
        {R"({"saveGameBase":{"score":"-#"}})", [](const DataSave& save) { return save.saveGameBase.score; }},
        {R"({"saveAchievement":{"moneyTotal":"#"}})",
         [](const DataSave& save) { return save.saveAchievement.moneyTotal; }},
        {R"({"saveSimGame":{"saveGameExplore":{"value_Turntable":"#"}}})",
         [](const DataSave& save) { return save.saveSimGame.saveGameExplore.value_Turntable; }},
        {R"({"offlineOffer":{"offlineMoney":"#"}})",
         [](const DataSave& save) { return save.offlineOffer.offlineMoney; }},
    };
    const std::string digits(60'000'000, '7');
    // A number beyond the limit is read as the largest one allowed, not as its leading digits: a
    // limit of 3 would give 10^3 - 1 = 999 and not 777. Abs in the check covers the negative
    // score.
    const BigInteger largest = BigInteger::Pow(10, kMostReadDigits) - 1;
    for (const auto& [tree, field] : fields) {
        SCOPED_TRACE(tree);
        std::string text(tree);
        text.replace(text.find('#'), 1, digits);
        DataSaveEncry wrapper;
        wrapper.Pack(text);
        ReturnWithSave(wrapper.ToJson());
        int reads = 0;
        {
            // Matches the log line word for word, so rewording it would make the count 0. The
            // memory bound below comes to 480 million bytes, eight for each digit.
            const LogRedirect log([&reads](LogLevel, std::string_view line) {
                if (line == "Reading the save") ++reads;
            });
            // The game itself takes some 150 MB to start.
            const BoundedMemory bound(8 * digits.size());
            Launch();
        }
        EXPECT_EQ(Scene(), kGameScene);
        EXPECT_EQ(reads, 1);
        EXPECT_TRUE(field(Save()).Abs() == largest) << field(Save()).DigitCount() << " digits";
        Kill();
    }
}

}  // namespace
}  // namespace myriad
