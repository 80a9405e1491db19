/*
 * Builds the currency bar, the tab bar and the layer of icons that fly to the currency counters.
 * CurrencyBar takes any two buttons, and TopBar fills them with the game speed and the menu. The
 * counters are named "money" and "essence", and RunnerLayer finds them by those names, so the top
 * bar must be built first and the names must match in both places. Taps on the tabs and the top
 * buttons end in the main canvas, which also receives references to the parts that it drives.
 */
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"
#include "scenes/main_canvas/main_canvas_layouts.h"
#include "scenes/theme/theme.h"
#include "ui/main_canvas/layer_animator_money_score.h"
#include "ui/main_canvas/layer_switch_control.h"
#include "ui/main_canvas/layer_top.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/widgets/perfab_runner.h"

namespace myriad {
namespace {

// Each tab binds its toggle to the same canvas.toggle and reports to the same handler. The name
// serves twice: "home" gives the icon icons/tab_home and the node tab.home, so a new tab needs a
// picture that matches its name.
Node MainTab(MainCanvasControl& canvas, std::string_view name, std::string_view text) {
    // The icon and label are built twice, once for each state, and differ just in colour.
    const auto face = [&](Color color) {
        return Column({.padding = {0, 0, 0, 4}, .justify = Align::kEnd},
                      Icon("icons/tab_" + std::string(name), 68),
                      Overlay(text).TextSize(24).TextColor(color));
    };
    // The negative top margin lets the lit tab stand 10 above the others.
    const Node on = Sliced("ui/tab_on", 24).Margin({0, -10, 0, 0}).Add(face(palette::kWhite));
    return ToggleOf(on, face(palette::kLabel))
        .Name("tab." + std::string(name))
        .Grow()
        .BIND(canvas.toggle)
        .OnToggle(canvas, &MainCanvasControl::OnToggleEvent);
}

Node TabRedPoint() { return RedPoint().At(-14, 10).Hidden(); }

Node Runner() {
    const Node root;
    auto& runner = root.Attach<PerfabRunner>();
    return root.Add(Icon("icons/money", 44).BIND(runner.imageMoney),
                    Icon("icons/essence", 44).BIND(runner.imageScore));
}

}  // namespace

Node CurrencyBar(Node firstButton, Node secondButton) {
    const Node root = Stack().Pin();
    auto& top = root.Attach<LayerTop>();
    // The buttons have fixed widths of 92 and 88, and the counters share what is left in the ratio
    // 1.1 to 1, which gives money slightly more room.
    const Node row = Row({.gap = 12},
                         Counter("icons/money", Heading().TextColor(palette::kMoney).BIND(top.textMoney))
                             .Name("money")
                             .Grow(1.1f),
                         Counter("icons/essence", Heading().TextColor(palette::kEssence).BIND(top.textScore))
                             .Name("essence")
                             .Grow(),
                         firstButton.Width(92), secondButton.Width(88));
    // The upper corners lie off the screen.
    const Node bar = Panel(row).Padding({22, 40, 20, 0}).Height(kTopBarHeight + 40).Margin({-4, -40, -4, 0});
    // The bar is kTopBarHeight + 40 tall and starts 40 above its parent, so it ends at
    // kTopBarHeight, exactly where this label begins.
    return root.Add(bar.Pin(Align::kStretch, Align::kStart), Overlay("测试版本：不保存进度")
                                                                 .TextColor(palette::kBad)
                                                                 .Pin(Align::kStart, Align::kStart)
                                                                 .At(8, kTopBarHeight)
                                                                 .BIND(top.textTextMessage));
}

Node TopBar(MainCanvasControl& canvas) {
    return CurrencyBar(ToneButton(Tone::kGreen, ButtonLabel("X1").TextSize(26).BIND(canvas.textGameSpeed))
                           .Name("speed")
                           .OnTap(canvas, &MainCanvasControl::OnClickGameSpeed),
                       IconButton(Tone::kBlue, "icons/menu")
                           .Name("open.menu")
                           .OnTap(canvas, &MainCanvasControl::OnClick, MainCanvasControl::kOpenMenu));
}

Node TabBar(MainCanvasControl& canvas) {
    const Node bar =
        Solid(palette::kWell).With<TouchArea>().Height(kTabBarHeight).Pin(Align::kStretch, Align::kEnd);
    auto& marks = bar.Attach<LayerSwitchControl>();
    canvas.layerSwitchControl = marks;
    // C++ evaluates a braced list from left to right, so the toggles bind in the order shown, from
    // home to games. Plain call arguments have no such guarantee, so keep the braces, and keep the
    // order in step with code that goes by a tab's position.
    const Node tabs =
        Row({.gap = 18, .padding = {10, 0, 10, 6}, .align = Align::kStretch})
            .Adopt({MainTab(canvas, "home", "主页").On(), MainTab(canvas, "evolution", "跃迁"),
                    MainTab(canvas, "package", "背包"),
                    MainTab(canvas, "collection", "藏品").Add(TabRedPoint().BIND(marks.redPoint)),
                    MainTab(canvas, "games", "游戏").Add(TabRedPoint().BIND(marks.redPointSimgame))});
    // The edge line is added before the tabs, so the lit tab that rises above the row lies over
    // it.
    return bar.Add(Solid(palette::kEdge).Height(3).AlignY(Align::kStart), tabs.Exclusive());
}

Node RunnerLayer(MainCanvasControl& canvas, Node topBar) {
    const Node root;
    auto& layer = root.Attach<LayerAnimatorMoneyScore>();
    // The result of Find is dereferenced at once, so `topBar` must contain a node named "money",
    // as the bars from CurrencyBar do.
    Object& money = *topBar->Find("money");
    layer.targetMoney = money;
    layer.targetScore = topBar->Find("essence");
    layer.perfabRunner = Runner;
    // The layer's trigger area is the money counter, which the map and the buttons do not need.
    money.Add<TouchArea>().onTap.Add(Bound(layer, &LayerAnimatorMoneyScore::OnEventTriggerClick));
    return root.BIND(canvas.layerAnimatorMoneyScore);
}

}  // namespace myriad
