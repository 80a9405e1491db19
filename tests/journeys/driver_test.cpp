/*
 * Drives the running game through text commands and checks the JSON answers and the effect on the
 * screen, the save and the process-wide objects. Answers feeds a script to RunCommands, keeps its
 * overall result in allWorked and parses one answer per output line. Some tests use the gallery
 * scene that the fixture selects; others install a small scene with UseScene, which has to happen
 * before Start. Calling Start again replaces the running game without a quit, which the save test
 * relies on.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver/driver_commands.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "foundation/time/network_time.h"
#include "journeys/journey.h"
#include "platform/video/png_file.h"
#include "scenes/gallery/gallery_scene.h"
#include "scenes/theme/theme.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// Loads the save, saves on quitting, and shows what the clock answers.
struct Keeper final : Component {
    void OnStart() override {
        GameState().Read();
        NetworkTime::GetNetworkTimeAsyncPool(Bound(*this, &Keeper::ShowTime));
    }
    void OnAppPause() override { AppServices::Instance()->Announce("paused"); }
    void OnAppResume() override { AppServices::Instance()->Announce("resumed"); }
    void OnAppQuit() override { GameState().Save(); }
    void ShowTime(NetworkAnswer answer) { clock->SetText(answer.LocalTime().ToString()); }

    Ref<Text> clock;
};

Node KeeperScene() {
    const Node root = FullCanvas();
    auto& keeper = root.Attach<Keeper>();
    return root.Add(Column({}, Body().BIND(keeper.clock),
                           BlueButton("赚钱").OnTap([] { GameState().AddMoney(5); }),
                           RedButton("退出").OnTap([] { AppServices::Instance()->Quit(); })));
}

class DriverTest : public Journey {
protected:
    DriverTest() { options.app.scene = kGalleryScene; }

    // Each call overwrites allWorked, so a test has to check it before sending the next script. A
    // line that is not valid JSON makes the parser throw and fails the test.
    std::vector<json> Answers(const std::string& commands) {
        std::istringstream in(commands);
        std::stringstream out;
        allWorked = RunCommands(Game(), in, out);
        std::vector<json> answers;
        for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
        return answers;
    }

    bool allWorked = false;
};

TEST_F(DriverTest, EachInputReachesItsWidget) {
    Start();
    // Finds the first control whose name or text matches and returns "x y " in screen coordinates,
    // where across runs from 0 at the left edge to 1 at the right. The trailing space lets a
    // second point or a duration follow directly. With no match the result is empty, so the
    // command comes out too short and fails.
    const auto pointOn = [&](std::string_view wanted, float across) {
        for (const auto& [name, text, enabled, rect] : See().controls) {
            if (name != wanted && text != wanted) continue;
            return std::to_string(rect.x + rect.width * across) + " " + std::to_string(rect.Centre().y) + " ";
        }
        return std::string();
    };
    // The points are worked out while this table is built, before the first step runs, so no step
    // may move the controls that a later one aims at. Some rows also carry a carriage return,
    // leading blanks or an empty line, which the commands have to tolerate.
    const std::pair<std::string, std::string> kSteps[] = {
        {"tap 1.20万", "点击:1.20万"},
        {"tap 第20行", "点击:第20行"},
        {"tap #switch\r", "开关:开"},
        {"  tap " + pointOn("普通", 0.5f), "点击:普通"},
        {"hold " + pointOn("确认", 0.5f) + "0.5", "点击:确认"},
        {"drag " + pointOn("slider", 0.05f) + pointOn("slider", 1), "滑块:10"},
        {"tap #field\ntype 甲 乙", "甲 乙"},
        {"tap #dropdown\n\ntap 猎人", "选项:4"},
    };
    for (const auto& [commands, status] : kSteps) {
        Answers(commands);
        EXPECT_TRUE(allWorked) << commands;
        EXPECT_EQ(TextOf("status"), status) << commands;
    }
}

TEST_F(DriverTest, AFailedCommandSaysWhyAndChangesNothing) {
    Start();
    // The open dialog lies over the gallery, which is what makes the "covered" rows below fail.
    Tap("对话框");
    // Each row pairs a command with a part of the error it must give. The byte \xff is not valid
    // UTF-8, yet the answer that reports it still has to parse as JSON.
    const std::pair<std::string, std::string> kFailures[] = {
        {"tap 没有", "missing"},
        {"tap #nothing", "missing"},
        {"tap 普通", "covered"},
        {"tap 第20行", "covered"},
        {"tap 9000 1", "off the"},
        {"tap", "expected"},
        {"wait", "expected"},
        {"wait 1 2", "expected"},
        {"wait -1", "from 0"},
        {"wait 1e30", "from 0"},
        {"sleep", "expected"},
        {"sleep -5", "from 0"},
        {"drag 1 2 3", "expected"},
        {"type 字", "keyboard"},
        {"fly \xff", "unknown"},
        {"see all", "unknown"},
        {"shot /no/such/folder.png", "folder.png"},
    };
    // Taken after the dialog has opened, so the comparison at the end shows that no failed command
    // closed it or altered another control.
    const std::vector<json> before = Answers("see");
    for (const auto& [command, reason] : kFailures) {
        const json answer = Answers(command).at(0);
        EXPECT_FALSE(allWorked) << command;
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(reason)) << command;
    }
    EXPECT_EQ(Answers("see"), before);
}

TEST_F(DriverTest, OfEqualTextsTheFirstThatIsNotCoveredIsTapped) {
    std::vector<int> tapped;
    UseScene([&] {
        const auto button = [&](int id) {
            return BlueButton("确定").OnTap([&, id] { tapped.push_back(id); });
        };
        // Buttons 2 and 3 sit inside the cover, which lies over button 1. All three share one
        // text, so the tap has to pass over the covered first one and settle on 2, the earlier of
        // the remaining two.
        const Node cover = Column({.justify = Align::kCentre}, button(2), button(3)).With<TouchArea>();
        return FullCanvas().Add(Column({}, button(1)),
                                cover.Name("cover").OnTap([&] { tapped.push_back(4); }));
    });
    Start();
    Tap("确定");
    Tap("#cover");
    EXPECT_THAT(tapped, ElementsAre(2, 4));
}

TEST_F(DriverTest, SeesControlsAndTakesPictures) {
    // The picture has the window's 90 by 200 pixels, while the layout keeps 720 by 1600 units,
    // eight to a pixel. The dropdown's width of 220 below is therefore in layout units, since it
    // would not fit into 90 pixels.
    options.width = 90;
    options.height = 200;
    Start();
    EXPECT_THAT(CanTap("不可用").message(), HasSubstr("disabled"));

    const std::string file = dataFolder.Path() / "a shot.png";
    const json seen = Answers("shot " + file + "\nsee").at(1);
    EXPECT_EQ(ReadPngSize(file), (PixelSize{90, 200}));
    EXPECT_EQ(Screen::Instance()->Size(), Vec2(720, 1600));
    // Keyed by text, so of several controls with the same text only the last one seen is kept.
    std::map<std::string, json> controls;
    for (const json& control : seen["controls"]) controls[control["text"]] = control;
    EXPECT_EQ(controls["不可用"]["enabled"], false);
    EXPECT_EQ(controls["全部"]["name"], "dropdown");
    EXPECT_EQ(controls["全部"]["rect"][2], 220);
}

TEST_F(DriverTest, QuittingSavesAndAKillDoesNot) {
    UseScene(KeeperScene);
    EditSave([](DataSave& save) { save.saveGameBase.money = 100; });
    Start();
    const auto answers = Answers("tap 赚钱\npause\nresume\nsee\nsee\nstate\nquit\ntap 赚钱");
    // Eight commands give seven answers, because nothing is run after the quit.
    ASSERT_EQ(answers.size(), 7);
    EXPECT_EQ(answers[3]["toasts"], json({"paused", "resumed"}));
    // The first "see" handed over the toasts and emptied the list, so the second finds none.
    EXPECT_EQ(answers[4]["toasts"], json::array());
    EXPECT_EQ(answers[5]["state"]["saveGameBase"]["money"], "105");

    Start();
    Tap("赚钱");
    // Starting anew drops the running game without OnAppQuit. Its money had risen from 105 to 110,
    // but the save still says 105.
    Start();
    EXPECT_EQ(Save().saveGameBase.money, 105);

    Answers("tap 赚钱\ntap 退出\nwait 1");
    EXPECT_FALSE(allWorked) << "the game has quit by itself";
    Start();
    EXPECT_EQ(Save().saveGameBase.money, 110);
}

TEST_F(DriverTest, TheClockIsFixedOrFailsOrAsksAServerBeforeTimeGoesOn) {
    UseScene(KeeperScene);
    RestartAt("2031-02-03T04:05:06");
    EXPECT_EQ(TextOf("clock"), "2031-02-03 04:05:06");

    // The minimum date stands for a clock that could not be read, and the scene shows it as it is.
    options.app.fixedTime = DateTime::MinValue();
    Start();
    EXPECT_EQ(TextOf("clock"), DateTime::MinValue().ToString());

    options.app.fixedTime.reset();
    options.app.localServices = true;
    Start();
    // The text starts with the year, so comparing strings is enough to tell a real date from the
    // minimum one.
    EXPECT_GT(TextOf("clock"), "2020");
}

TEST_F(DriverTest, AGameHoldsItsFolderAndLeavesNothingBehind) {
    // Counted before the game starts, so that the number after Kill can be compared with it. The
    // dropdown is opened in between to include objects created during play.
    const std::size_t referables = Referable::LiveCount();
    Start();
    EXPECT_THAT([&] { DataFolderLock second(options.app.dataFolder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    Tap("#dropdown");
    Kill();
    EXPECT_EQ(Referable::LiveCount(), referables);
    EXPECT_EQ(GlobalRole::Instance(), nullptr);
    EXPECT_EQ(ConfigDescription::Instance(), nullptr);
    EXPECT_NO_THROW(DataFolderLock{options.app.dataFolder});
}

}  // namespace
}  // namespace myriad
