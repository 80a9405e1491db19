/*
 * Builds the evolution tab and the dialog that picks a starting map. EvolutionTab attaches an
 * EvolutionControl, and its helpers bind their parts to that control and send taps back as codes
 * through Sends. The two technology trees share TreeTab and TreeList, which together fill one
 * TreePage per tree. Tree nodes are not laid out at once: the control receives TreeNode as a
 * factory. StartPointDialog stands apart, with its own component and a group of exclusive choices.
 */
#include "scenes/screens/evolution/evolution_layout.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/screens/evolution/evolution_control.h"
#include "ui/screens/evolution/layer_new_start_map_point.h"
#include "ui/screens/evolution/perfab_evolution_home_item.h"

namespace myriad {
namespace {

// Fixes the code now and returns a callback without arguments, the form that onClose and OnTap
// take. Every button that reports to the screen's OnClick goes through here.
std::function<void()> Sends(EvolutionControl& screen, EvolutionControl::Code code) {
    return Bound(screen, &EvolutionControl::OnClick, code);
}

// Makes one technology entry with its own PerfabEvolutionHomeItem. Each call gives a fresh node
// and component, so entries share no state.
Node TreeNode() {
    const Node root = Stack();
    auto& node = root.Attach<PerfabEvolutionHomeItem>();
    const Node switches = Row(
        {.gap = 24},
        CheckBox("禁用").BIND(node.toggleDisable).OnToggle(node, &PerfabEvolutionHomeItem::OnToggleDisable),
        BlueButton("锚点")
            .Width(130)
            .BIND(node.btnMapPoint)
            .OnTap(node, &PerfabEvolutionHomeItem::OnClickMaoPoint));
    const Node facts = Column({.gap = 2}, Heading().TextSize(24).BIND(node.textName),
                              Caption().Wrapped().BIND(node.textData),
                              Value().TextColor(palette::kMoney).BIND(node.textDataUprade), switches);
    const Node buy = ToneButton(Tone::kGold, ButtonLabel().TextSize(22).BIND(node.textUpgradeScore))
                         .Size(156, 84)
                         .Padding({8, 4, 8, 10})
                         .BIND(node.btnUpgrade)
                         .OnTap(node, &PerfabEvolutionHomeItem::OnClick);
    // The icon starts without a picture; the binding lets the component set it.
    return root.Add(Card(Row({.gap = 14}, Icon({}, 84).BIND(node.icon), facts.Grow(), buy)));
}

// Shows the evolution points and the button that starts an evolution. The button sends kAsk;
// kEvolve is sent only from the confirmation.
Node Balance(EvolutionControl& screen) {
    const Node emblem = Stack(Glow(palette::kSky.WithAlpha(0.6f), 140), Icon("icons/evolution_point", 80));
    const Node points = Column({.gap = 4}, Heading().BIND(screen.textGamePoint),
                               Value().TextColor(palette::kGood).BIND(screen.textGamePointNow));
    return Well(Row({.gap = 14}, emblem.Size(88), points.Grow(),
                    IconButton(Tone::kGreen, "icons/tab_evolution", "跃迁")
                        .Size(168, 84)
                        .BIND(screen.buttonOK)
                        .OnTap(Sends(screen, EvolutionControl::kAsk))))
        .Padding(14);
}

// Sets highlight, text and button of the TreePage; TreeList sets content and page. A tree needs
// both calls before all five fields are filled.
Node TreeTab(EvolutionControl::TreePage& tree, std::string_view title, std::function<void()> onTap) {
    // The highlight comes first so that it lies under the title and the tappable area.
    return Stack(Sliced("ui/tab_on", 24).BIND(tree.highlight),
                 Tappable(Stack(Heading(title).Centred().BIND(tree.text))).BIND(tree.button).OnTap(onTap))
        .Height(56)
        .Grow();
}

Node TreeList(EvolutionControl::TreePage& tree) {
    // The right padding of 10 inside and the right margin of -10 outside cancel out: the cards
    // keep their width while the scroll area reaches 10 further, leaving a free strip beside them.
    return Scroll(Column({.gap = 8, .padding = {0, 0, 10, 0}}).BIND(tree.content))
        .Margin({0, 0, -10, 0})
        .Grow()
        .BIND(tree.page);
}

Node Stake(std::string_view icon, Node text) { return Row({.gap = 12}, Icon(icon, 36), text.Grow()); }

// Spells out what an evolution takes and what it keeps before the player agrees. The texts are
// fixed apart from the gain and the lost items, so a change to the rules of evolution must be
// repeated here.
Node Confirmation(EvolutionControl& screen) {
    const Node gain = Row({.gap = 12, .justify = Align::kCentre}, Icon("icons/evolution_point", 64),
                          Title().TextColor(palette::kGood).BIND(screen.textGain));
    const Node lost = Column({.gap = 8}, Heading("将会失去").TextColor(palette::kBad),
                             Stake("icons/money", Value("全部金币和本轮的关卡进度")),
                             Stake("icons/upgrade", Value("队员的力量、体质等级(科技保留的部分除外)")),
                             Stake("icons/tab_package", Value().BIND(screen.textLostItems)));
    const Node kept = Column({.gap = 8}, Heading("将会保留").TextColor(palette::kGood),
                             Stake("icons/essence", Value("精华、科技点和已研究的科技")),
                             Stake("icons/lock", Value("全部队员，以及已穿戴、已锁定的装备")),
                             Stake("icons/tab_collection", Value("藏品、成就和宠物")));
    const Node answers =
        Row({.gap = 20, .justify = Align::kCentre},
            DarkButton("取消").Size(220, 76).OnTap(Sends(screen, EvolutionControl::kCancel)),
            GreenButton("确定跃迁").Size(220, 76).OnTap(Sends(screen, EvolutionControl::kEvolve)));
    // The dialog's close button sends kCancel just as 取消 does, so both ways out take the same path
    // in the control.
    return PageOverlay().Add(
        Dialog("跃迁确认", {.onClose = Sends(screen, EvolutionControl::kCancel)},
               Column({.gap = 14}, gain, Well(lost).Padding(16), Well(kept).Padding(16), answers)));
}

// Makes one choice of the starting map as a toggle with two complete looks.
Node StartPoint(std::string_view picture, std::string_view name) {
    // Called once for each state, because the selected and the plain look each need a card of
    // their own. Sharing one card would put the frame and the check mark on both.
    const auto look = [&] { return Card(Row({.gap = 16}, Icon(picture, 64), Heading(name).Grow())); };
    return ToggleOf(look().Add(Selection(), Icon("icons/check", 44).AlignX(Align::kEnd)), look());
}

}  // namespace

Node EvolutionTab() {
    const Node root = ScreenRoot();
    auto& screen = root.Attach<EvolutionControl>();
    // The function itself is stored, not a node, so the control can make as many entries as it
    // needs.
    screen.perfabEvolutionHomeItem = TreeNode;

    const Node tabs = Row({.gap = 4},
                          TreeTab(screen.homeTree, "母舰科技", Sends(screen, EvolutionControl::kHomeTree))
                              .Name("buttonUpgradeHome"),
                          TreeTab(screen.roleTree, "队员科技", Sends(screen, EvolutionControl::kRoleTree))
                              .Name("buttonUpgradeRole"));
    // The confirmation is added after the page so that it lies above it. Both tree lists stand in
    // the same column and both grow, so they share the height whenever both are shown.
    return root.Add(
        Page("跃迁", {.onClose = Sends(screen, EvolutionControl::kClose), .tool = HelpButton("跃迁说明")},
             Column({.gap = 10}, Balance(screen), Well(tabs).Padding(5), TreeList(screen.homeTree),
                    TreeList(screen.roleTree))),
        Confirmation(screen).BIND(screen.contentEvolutionConfirm));
}

Node StartPointDialog() {
    const Node root = ScreenRoot();
    auto& panel = root.Attach<LayerNewStartMapPoint>();
    const Node choices = Column({.gap = 10});
    // The position in this list is the code sent to the panel: 0 is 不指定, 1 fire, 2 forest, 3
    // desert and 4 ice. Reordering the rows changes what each code means.
    for (int code = 0; const auto& [picture, name] : {std::pair{"icons/journey", "不指定"},
                                                      {"icons/map_fire", "火焰地图"},
                                                      {"icons/map_forest", "森林地图"},
                                                      {"icons/map_desert", "沙漠地图"},
                                                      {"icons/map_ice", "冰封地图"}}) {
        // Toggles are bound in the same order as the codes are given out, so a toggle's place in
        // the panel's list matches its code.
        choices.Add(StartPoint(picture, name)
                        .BIND(panel.toggles)
                        .OnToggle(panel, &LayerNewStartMapPoint::OnEventToggle, code++));
    }
    // Exclusive makes the five toggles one group, in which one choice replaces another.
    return root.Add(Dialog(
        "起点锚点", {.onClose = Closes(root), .width = 560},
        Column({.gap = 14}, Caption("跃迁后，从开始关卡之前的这种地图出发").Centred(), choices.Exclusive())));
}

}  // namespace myriad
