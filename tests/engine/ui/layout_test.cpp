/*
 * Builds small trees of nodes, runs a frame and compares the screen areas that the layout gives
 * them. Show hangs the tree on a canvas that fills the screen, and AreaOf runs a frame before it
 * reads, so changes made in between are always laid out. The expected numbers rest on a canvas 720
 * wide and 1280 high.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/nodes.h"
#include "engine/ui/text.h"
#include "platform/video/graphics_assets.h"
#include "support/folders.h"

namespace myriad {

// GoogleTest finds this through the namespace of Rect, so it has to stay outside the unnamed one.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

namespace {

class Layout : public testing::Test {
protected:
    void Show(Node content) { FullCanvas().Add(content)->SetParent(engine.scenes.Root()); }
    Rect AreaOf(Node node) {
        engine.Frame(0);
        return node->GetBox()->ScreenArea();
    }

    GraphicsAssets assets{BuildFolder() / "assets"};
    Engine engine;
};

// Padding, gaps and the fixed 100 leave 560 of 720, shared 1 to 3 as 140 and 420. The pinned badge
// takes no share and ignores the padding.
TEST_F(Layout, GrowersShareWhatIsLeftAndHiddenBoxesGiveUpTheirRoom) {
    const Node fixed = Stack().Size(100, 40), one = Spacer(), three = Spacer().Grow(3).Height(20);
    const Node rest = Spacer();
    const Node badge = Stack().Size(10).Pin(Align::kEnd, Align::kStart);
    Show(Column({}, Row({.gap = 10, .padding = 20}, fixed, one, three, badge), rest));
    EXPECT_EQ(AreaOf(three), (Rect{280, 30, 420, 20}));
    EXPECT_EQ(AreaOf(badge), (Rect{710, 0, 10, 10}));
    EXPECT_EQ(AreaOf(rest), (Rect{0, 80, 720, 1200}));

    // With its gap gone too, 670 are left: 167.5 and 502.5.
    fixed->Hide();
    EXPECT_EQ(AreaOf(three), (Rect{197.5f, 20, 502.5f, 20}));
    // The canvas keeps its width of 720, so at 360 by 800 it becomes 1600 high.
    engine.screen.FitTo({360, 800});
    EXPECT_EQ(AreaOf(rest), (Rect{0, 60, 720, 1540}));
}

TEST_F(Layout, GridRowsAreAsHighAsTheirTallestCell) {
    const Node last = Stack().Height(10);
    Show(Column({}, Grid({.gap = 20, .columns = 2}, Stack().Height(30), Stack().Height(50), last)));
    EXPECT_EQ(AreaOf(last), (Rect{0, 70, 350, 10}));
}

TEST_F(Layout, ATextThatChangesWhileHiddenStillMovesWhatFollowsIt) {
    const Node text = Label("短", {.size = 20, .wrap = true, .lineHeight = 1.5f});
    const Node holder = Row({}, Stack().Width(620), text.Grow());
    const Node below = Stack().Height(10);
    Show(Column({}, holder, below));
    const float line = AreaOf(below).y;

    // A frame passes while the row is hidden, so the new text must still be measured once it shows
    // again. The label has 100 of width, enough for five characters, and twelve need three lines.
    holder->Hide();
    engine.Frame(0);
    text.Get<Text>().SetText("一二三四五六七八九十一二");
    holder->Show();
    EXPECT_NEAR(AreaOf(below).y, 3 * line, 2);
    EXPECT_FLOAT_EQ(text.Get<Text>().PreferredHeight(), AreaOf(below).y);
    EXPECT_FALSE(text.Get<Text>().Overflows());
}

}  // namespace
}  // namespace myriad
