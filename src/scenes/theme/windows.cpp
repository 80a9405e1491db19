/*
 * Assembles dialogs and pages from one frame: Window lays a title plate, with an optional tool and
 * close button, above the content. Dialog sizes that frame and hands it to Modal, which dims the
 * parent and animates the entrance. Page instead pins it between the screen's bars, without
 * backdrop or animation, and ignores the width and tall options.
 */
#include "scenes/theme/windows.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/nodes.h"
#include "engine/ui/touch_area.h"
#include "scenes/theme/controls.h"
#include "scenes/theme/modal_backdrop.h"
#include "scenes/theme/surfaces.h"
#include "scenes/theme/texts.h"

namespace myriad {
namespace {

constexpr float kAppearSeconds = 0.15f;

// Real time keeps the entrance running while game time is slowed or stopped.
Node Appearing(Node node, const Clip& clip) {
    node.Attach<Animator>(clip).usesRealTime = true;
    return node;
}

Node Window(Node title, const WindowOptions& options, Node content) {
    // The title's margin of 84 makes room for a button on either side: one 64 wide, set 12 in,
    // ends at 76.
    const Node bar = Sliced("ui/title_plate", {32, 32, 32, 6}).Height(80).Add(title.Margin({84, 0}));
    if (options.tool) bar.Add(options.tool->Pin(Align::kStart, Align::kCentre).At(12, 2));
    if (options.onClose) {
        bar.Add(IconButton(Tone::kRed, "icons/close")
                    .Name("close")
                    .Pin(Align::kEnd, Align::kCentre)
                    .At(-12, 2)
                    .OnTap(options.onClose));
    }
    // Padding(0) undoes Panel's 16, so that the title plate meets the edges.
    return Panel(Column({}, bar, Stack({.padding = {18, 16, 18, 20}}, content).Grow())).Padding(0);
}

}  // namespace

Node Modal(Node content, std::function<void()> onTapBeside) {
    const Node backdrop = Solid(Color::Hex(0x05091f, 0.72f)).With<TouchArea>().With<ModalBackdrop>().Pin();
    if (onTapBeside) backdrop.OnTap(std::move(onTapBeside));
    const Node holder = Stack({.padding = {8, 48}, .align = Align::kCentre}, content);
    return Appearing(backdrop, Clip(kAppearSeconds).Fade("", {{0, 0.4f}, {kAppearSeconds, 1}}))
        .Add(
            Appearing(holder, Clip(kAppearSeconds).Scale("", {{0, 0.85f}, {kAppearSeconds, 1, Ease::kOut}})));
}

Node Dialog(Node title, WindowOptions options, Node content) {
    const Node window = Window(title, options, content).Width(options.width);
    if (options.tall) window.AlignY(Align::kStretch);
    // Moved only here, after Window has given the same callback to the close button.
    return Modal(window, std::move(options.onClose));
}

Node Dialog(std::string_view title, WindowOptions options, Node content) {
    return Dialog(Title(title), std::move(options), content);
}

Node Page(std::string_view title, WindowOptions options, Node content) {
    // The lower corners hide behind the tab bar.
    constexpr float kTuckedUnder = 28;
    // With Window's own 20, this padding of 20 lifts the content 40 above the page's lower edge,
    // 12 clear of the tab bar.
    const Node page = Window(Title(title), options, Stack({.padding = {0, 0, 0, kTuckedUnder - 8}}, content));
    // No sliver of the map shows between its round corners and those of the top bar.
    const Node seam = Solid(palette::kWell).Height(56).Pin(Align::kStretch, Align::kStart).At(0, -28);
    // The seam is added first, so the page covers its lower half. The bottom margin of 120 - 28 =
    // 92 gives the 28 units of overlap.
    return Stack(seam, page).Pin().Margin({-3, kTopBarHeight, -3, kTabBarHeight - kTuckedUnder});
}

}  // namespace myriad
