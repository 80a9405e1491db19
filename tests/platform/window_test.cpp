/*
 * Runs the real window on a virtual display, with xdotool as the player's mouse and keyboard, and
 * checks the pixels that reach the screen. The constructor loads a small scene and moves the
 * window to the origin; from then on RunUntil turns the game loop until a condition holds. Input
 * and window changes take effect only while that loop turns, so a test sends a command first and
 * then waits with RunUntil or Shows.
 */
#include "platform/video/window.h"

#include <SDL_clipboard.h>
#include <SDL_events.h>
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/nodes.h"
#include "engine/ui/text.h"
#include "platform/video/graphics_assets.h"
#include "platform/video/sdl_renderer.h"
#include "support/virtual_display.h"

namespace myriad {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A blue canvas with a text field in its top-left corner, and in its top-right one a red button that turns
/// green. The window is moved to the screen's corner, so that their coordinates are the same.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        engine.scenes.Register("scene", [this]() -> Object& {
            const Node button = Solid({1, 0, 0}).Size(100).Pin(Align::kEnd, Align::kStart).With<Button>();
            // The handler holds its own copy of the node, as the local variable is gone by the
            // time of a tap.
            button.OnTap([button] { button.Get<Image>().style.color = {0, 1, 0}; });
            const Node entry = Stack(Label("", {})).Size(400, 100).Pin(Align::kStart, Align::kStart);
            field = entry.Attach<InputField>();
            field->display = entry.Get<Text>();
            return FullCanvas().Add(Solid({0, 0, 1}), button, entry);
        });
        engine.scenes.Load("scene");
        Tell("windowmove %1 0 0 windowfocus %1");
    }

    static void Tell(const std::string& commands) {
        // The pattern is anchored so that only the exact title matches; %1 in the commands stands
        // for the first window found.
        VirtualDisplay::Xdotool("search --name ^myriad-test$ " + commands);
    }

    // Each try is one whole turn of the loop: wait for a frame, pass on input, advance the engine,
    // draw, and only then ask. Window events pile up in events over the whole test.
    bool RunUntil(const std::function<bool()>& isDone) {
        return Eventually([&] {
            const float seconds = window.WaitForFrames(1);
            for (const Window::Event event : window.Poll(engine)) events.push_back(event);
            engine.Frame(seconds);
            window.Draw(engine);
            return isDone();
        });
    }

    bool Shows(int x, int y, Pixel color) {
        return RunUntil([&] { return display.At(x, y) == color; });
    }

    // Declared first, so that the display is there before the window opens and outlasts it.
    VirtualDisplay display;
    GraphicsAssets assets{BuildFolder() / "assets"};
    Window window{"myriad-test", BuildFolder() / "assets/art/icon/myriad.png"};
    Engine engine;
    Ref<InputField> field;
    std::vector<Window::Event> events;
};

TEST_F(WindowTest, FitsTheDesktopFollowsItsSizeAndTakesAClickBetweenSideBars) {
    // The last pixel inside a window of 360 by 640; the next check looks just beyond its corner.
    ASSERT_TRUE(Shows(359, 639, kBlue));
    EXPECT_NE(display.At(360, 640), kBlue);

    Tell("windowsize %1 288 640");
    // A narrow window gets a taller screen rather than bars: 720 / 288 is 2.5, and 640 * 2.5 is
    // 1600.
    EXPECT_TRUE(RunUntil([&] { return engine.screen.Size() == Vec2(720, 1600); }));

    Tell("windowsize %1 760 640");
    // The picture stays 360 wide in a window of 760, which leaves (760 - 360) / 2 = 200 at each
    // side. The button's centre thus moves from 335 to 535, and columns 199 and 560 are the
    // nearest ones in the bars.
    ASSERT_TRUE(Shows(535, 25, kRed));
    EXPECT_EQ(display.At(199, 300), SdlRenderer::kBackground);
    EXPECT_EQ(display.At(560, 300), SdlRenderer::kBackground);

    VirtualDisplay::Xdotool("mousemove 535 25 click 1");
    EXPECT_TRUE(Shows(535, 25, kGreen));
}

TEST_F(WindowTest, TypesErasesAndPastesIntoAField) {
    ASSERT_TRUE(Shows(335, 25, kRed));
    VirtualDisplay::Xdotool("mousemove 100 25 click 1");
    // Keys sent before the field has taken the focus would be lost.
    ASSERT_TRUE(RunUntil([] { return SDL_IsTextInputActive(); }));

    SDL_SetClipboardText("礼包");
    // Typing gives abc, BackSpace leaves ab, Left puts the cursor after a, the paste goes in
    // there, and Return ends the input.
    VirtualDisplay::Xdotool("key a b c BackSpace Left ctrl+v Return");
    EXPECT_TRUE(RunUntil([] { return !SDL_IsTextInputActive(); }));
    EXPECT_EQ(field->GetText(), "a礼包b");
}

TEST_F(WindowTest, PausesOnceAndDrawsNothingWhileMinimised) {
    // Without a window manager nothing can minimise a window, so its reports are made up.
    const auto report = [](SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        // SDL copies the event into its queue, so a local one will do.
        SDL_PushEvent(&event);
    };
    ASSERT_TRUE(Shows(335, 25, kRed));

    report(SDL_WINDOWEVENT_MINIMIZED);
    // Reported twice on purpose: the list at the end allows a single pause.
    report(SDL_WINDOWEVENT_MINIMIZED);
    VirtualDisplay::Xdotool("mousemove 335 25 click 1");
    // Ten turns give the click time to arrive. The pixel must still be red, since a green button
    // may appear only once drawing resumes.
    RunUntil([frames = 0]() mutable { return ++frames == 10; });
    EXPECT_EQ(display.At(335, 25), kRed);

    report(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Shows(335, 25, kGreen));
    EXPECT_THAT(events, testing::ElementsAre(Window::Event::kPause, Window::Event::kResume));
}

}  // namespace
}  // namespace myriad
