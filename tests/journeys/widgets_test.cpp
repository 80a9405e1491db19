/*
 * Drives the gallery scene with taps and raw input events and reads the result from its status
 * text, which names the last change that a control reported. Until a control reports something it
 * says "就绪", so finding that text after an input proves that no control took it as a click or a
 * choice.
 */
#include "engine/ui/scroll_view.h"
#include "journeys/journey.h"
#include "scenes/gallery/gallery_scene.h"

namespace myriad {
namespace {

using Kind = InputEvent::Kind;

class Widgets : public Journey {
protected:
    void SetUp() override {
        options.app.scene = kGalleryScene;
        Start();
    }

    Object& Named(std::string_view name) { return *SceneTree::Instance()->Root().Find(name); }
    Rect AreaOf(std::string_view name) { return Named(name).GetBox()->ScreenArea(); }
    ScrollView& List() { return *Named("list").Get<ScrollView>(); }
    // Gives each event a frame of its own, so a press, its moves and its release are handled one
    // after another.
    void Send(InputEvent event) {
        Input::Instance()->Push(std::move(event));
        Game().Frame();
    }
    std::string Status() { return TextOf("status"); }
};

TEST_F(Widgets, ADragThatStartsOnAButtonScrollsAndFliesOnWithoutPressing) {
    const Vec2 start = AreaOf("list").Centre();
    Send({Kind::kPress, start});
    for (int step = 1; step <= 5; ++step) Send({Kind::kMove, start - Vec2{0, 20 * step}});
    // Five steps of 20 make exactly 100: the list loses nothing of the way the finger went before
    // it counted as a drag.
    EXPECT_FLOAT_EQ(List().Offset(), 100);
    Send({Kind::kRelease, start - Vec2{0, 100}});
    Wait(2);
    EXPECT_GT(List().Offset(), 200);
    EXPECT_EQ(Status(), "就绪");

    Send({.kind = Kind::kWheel, .position = start, .notches = -1000});
    EXPECT_EQ(List().Offset(), List().MaxOffset());
}

TEST_F(Widgets, OnlyTheTopmostUnclippedTargetGetsATap) {
    // Rows that were scrolled up lie beneath the title, but outside their list.
    List().ScrollTo(List().MaxOffset());
    Game().Tap(AreaOf("status").Centre());
    EXPECT_EQ(Status(), "就绪");

    const Vec2 row = AreaOf("list").Centre();
    Send({Kind::kPress, row});
    // The dialog comes up between press and release, so the release no longer reaches the row that
    // was pressed.
    Named("dialog").Show();
    Game().Frame();
    Send({Kind::kRelease, row});
    EXPECT_EQ(Status(), "就绪");

    Game().Tap(row);
    EXPECT_FALSE(Named("dialog").IsShown());
    EXPECT_EQ(Status(), "就绪");
}

TEST_F(Widgets, AButtonIgnoresAFingerThatSlidesOffOrFindsItDisabled) {
    // Loops over a copy, because the taps and drags inside the loop run the game on while the list
    // is being read.
    for (const auto& control : std::vector(See().controls)) {
        if (control.text == "不可用") Game().Tap(control.rect.Centre());
        if (control.text == "普通") Game().Drag(control.rect.Centre(), control.rect.Centre() + Vec2{0, 200});
    }
    EXPECT_EQ(Status(), "就绪");
    // The same button works when tapped properly, so the silence above came from the finger
    // sliding off.
    Tap("普通");
    EXPECT_EQ(Status(), "点击:普通");
}

TEST_F(Widgets, ChoicesReportTheirNewValues) {
    Tap("装备");
    EXPECT_EQ(Status(), "就绪") << "the tab that is on stays on";
    Tap("材料");
    EXPECT_EQ(Status(), "材料:开");
    Tap("装备");
    EXPECT_EQ(Status(), "装备:开");
    Tap("自动");
    Tap("自动");
    EXPECT_EQ(Status(), "自动:关");

    Tap("#slider");
    EXPECT_EQ(Status(), "滑块:5");
    Game().Drag(AreaOf("slider").Centre(), {719, 900});
    EXPECT_EQ(Status(), "滑块:10");

    Tap("#dropdown");
    Tap("机器人");
    EXPECT_EQ(Status(), "选项:3");
    EXPECT_EQ(TextOf("dropdown"), "机器人");
    EXPECT_FALSE(Sees("猎人"));
}

TEST_F(Widgets, AFieldEditsWholeCharactersWithinItsLength) {
    Tap("#field");
    Game().Type("远\n航<br>");
    EXPECT_EQ(TextOf("field"), "远航<br>");
    Send({Kind::kHome});
    Send({Kind::kRight});
    Send({Kind::kDelete});
    Send({.kind = Kind::kComposition, .text = "zheng"});
    EXPECT_EQ(TextOf("field"), "远zheng<br>");
    // The field holds eight characters. "远<br>" takes five, so of the typed text only "征一二" fits,
    // in place of the composition, and the backspace then removes "二" as a whole.
    Game().Type("征一二三四\xff");
    Send({Kind::kBackspace});
    EXPECT_EQ(TextOf("field"), "远征一<br>");

    Tap("普通");
    EXPECT_FALSE(Input::Instance()->TextEntryArea());
}

}  // namespace
}  // namespace myriad
