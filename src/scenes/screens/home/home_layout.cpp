/*
 * Builds the home tab and the panel that stands in for it while every tab is closed. HomeTab
 * attaches LayerHome and gives it a scrolling list of role cards, a hire card and the hidden role
 * panel. Role cards and the hire card each carry an UpdateControl and send it their taps as codes.
 * Several bindings go into lists, so the order in which nodes are made decides which entry is
 * which. ClosedTabsPanel watches the main canvas every frame and needs no call to appear.
 */
#include "scenes/screens/home/home_layout.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"
#include "scenes/startup/title_art.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "scenes/widgets/item_cell.h"
#include "tables/home_config.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/home/layer_home.h"
#include "ui/screens/home/update_control.h"
#include "ui/widgets/perfab_head_view.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

constexpr float kCardHeight = 112;

// Makes one line with a title and two values, of which the red one starts hidden. Both values sit
// in the same row, so the component can show either one in the other's place.
Node CardValue(UpdateControl& card) {
    return Row({.gap = 8}, Caption().BIND(card.textDataTitle),
               Value().RightAligned().Grow().BIND(card.textData),
               Value().TextColor(palette::kBad).RightAligned().Grow().Hidden().BIND(card.textDataRed))
        .Height(28);
}

// Makes one team member's card, hidden until it is needed.
Node RoleCard() {
    const Node root = Stack().Height(kCardHeight).Hidden();
    auto& card = root.Attach<UpdateControl>();
    const Node facts = Column({.padding = {6, 0, 14, 0}}, Heading().Height(36).BIND(card.textName));
    // The two lines are added in separate statements because C++ does not fix the order in which
    // arguments are evaluated. As arguments of one call, the lower line could be bound first.
    facts.Add(CardValue(card));
    facts.Add(CardValue(card));
    const Node row = Row({.gap = 8}, RoleHead(92).BIND(card.perfabHeadView), facts.Grow());
    // Gives listPackageItem the order weapon, armour, ring, with indexes 0 to 2.
    for (const char* slot : {"icons/slot_weapon", "icons/slot_armor", "icons/slot_ring"}) {
        row.Add(ItemCell(80, slot).BIND(card.listPackageItem));
    }
    // Three layers lie on one another: the card, a clear area that sends kLook, and the selection
    // frame that sends kUnlook. While the frame is shown it lies on top and takes the tap, so a
    // second tap undoes the first.
    return root.Add(
        Card(row).Padding({12, 0}),
        Tappable(Stack()).Name("roleCard").OnTap(card, &UpdateControl::OnClick, UpdateControl::kLook),
        Tappable(Selection().Margin(0))
            .OnTap(card, &UpdateControl::OnClick, UpdateControl::kUnlook)
            .Hidden()
            .BIND(card.buttonUnLook));
}

// Uses the same component class as RoleCard but binds only the two hire texts. The fields for a
// role stay unbound on this card.
Node HireCard() {
    const Node root = Stack().Height(kCardHeight);
    auto& card = root.Attach<UpdateControl>();
    const Node row =
        Row({.gap = 14}, Well(Picture("icons/hire")).Padding(12).Size(92), Value().Grow().BIND(card.textHire),
            Value().TextColor(palette::kBad).Grow().Hidden().BIND(card.textHireRed),
            Icon("icons/arrow_right", 44));
    return root.Add(Tappable(Card(row).Padding({12, 0}))
                        .Name("buttonHire")
                        .OnTap(card, &UpdateControl::OnClick, UpdateControl::kHire));
}

Node Advice() {
    return Row({.gap = 8, .justify = Align::kCentre}, Icon("icons/upgrade", 30),
               Caption("点击队员，用金币提升力量和体质"))
        .Height(40);
}

/// The panel between the field and the tab bar.
Node Deck(Node content) {
    // The lower corners hide behind the tab bar.
    constexpr float kTuckedUnder = 32;
    // The extra 32 is added to the height and taken off the bottom margin, so the top edge stays
    // at kTabBarHeight + kHomePanelHeight above the bottom, whatever kTuckedUnder is.
    return Panel(content)
        .Padding({8, 6, 8, kTuckedUnder})
        .Height(kHomePanelHeight + kTuckedUnder)
        .Margin({-4, 0, -4, kTabBarHeight - kTuckedUnder})
        .AlignY(Align::kEnd);
}

/// Shows its one child only while no tab is open.
class WhileTabsAreClosed final : public Component {
    // Polls the tabs on each frame, so no code that closes a tab has to report it. The owner needs
    // at least one child, as front() on an empty list is undefined.
    void OnFrame() override {
        Owner().Children().front()->SetShown(std::ranges::none_of(
            MainCanvasControl::Instance()->toggle, [](const auto& tab) { return tab->IsOn(); }));
    }
};

// The ten labels fill textInfoData in this order, from 生命 at index 0 to 伤害减免 at index 9. The
// values must be written in the same order.
Node Attributes(LayerHome& home) {
    const Node grid = Grid({.gap = 6, .columns = 2});
    for (const char* label : {"生命", "攻击", "移动速度", "攻击间隔(秒)", "暴击几率", "暴击伤害", "力量",
                              "体质", "冷却缩减", "伤害减免"}) {
        grid.Add(Fact(label, Value().BIND(home.textInfoData)).Padding({10, 0}).MinHeight(30));
    }
    return Well(grid).Padding({6, 10});
}

// Makes one offer to raise an attribute. Each call adds one entry to every bound list, so the same
// index finds the title, gain, price and button of one offer.
Node LevelOffer(LayerHome& home, std::string_view icon, LayerHome::Code code) {
    const Node title = Row({.gap = 6}, Icon(icon, 36), Value().Grow().BIND(home.textRoleInfo),
                           Value().TextColor(palette::kGood).BIND(home.textRoleInfoAdd));
    const Node buy = ToneButton(Tone::kGold, ButtonLabel().BIND(home.textRoleInfoPrice))
                         .BIND(home.textRoleInfoUpgrade)
                         .OnTap(home, &LayerHome::OnClick, code);
    return Card(Column({.gap = 8}, title, buy.Height(68))).Grow();
}

// Lays out the details of one role, with every button sending its own code to LayerHome::OnClick.
Node RolePanel(LayerHome& home) {
    const auto sending = [&](Node button, LayerHome::Code code) {
        return button.OnTap(home, &LayerHome::OnClick, code);
    };
    const Node header =
        Row({.gap = 10}, Well(Picture().BIND(home.head)).Padding(4).Size(76),
            Heading().Grow().BIND(home.textName),
            sending(IconButton(Tone::kBlue, "icons/help").Name("help"), LayerHome::kHelp),
            sending(IconButton(Tone::kRed, "icons/close").Name("close"), LayerHome::kCloseInfo));
    const Node actions =
        Row({.gap = 10}, Caption("技能"), Row({.gap = 8}).BIND(home.contentRoleSkills), Spacer(),
            sending(DarkButton("退役").Width(110).BIND(home.buttonRemoveRole), LayerHome::kDismiss),
            sending(ToneButton(Tone::kBlue, Row({.gap = 4, .justify = Align::kCentre}, ButtonLabel("每次"),
                                                ButtonLabel().BIND(home.textSwitch))),
                    LayerHome::kSwitchStep)
                .Name("step")
                .Width(170));
    const Node offers = Row({.gap = 10});
    // Separate statements keep the binding order certain: entry 0 is power and entry 1 is energy.
    offers.Add(LevelOffer(home, "icons/attack", LayerHome::kBuyPower));
    offers.Add(LevelOffer(home, "icons/life", LayerHome::kBuyEnergy));
    const Node panel = Panel(Column({.gap = 12}, header, Attributes(home), actions, offers));
    // The touch area catches taps on the space around the panel as well. The bottom margin equals
    // the height of the deck and the tab bar, so the team's cards below stay free to tap.
    return Stack({.padding = 10}, panel.AlignY(Align::kEnd))
        .With<TouchArea>()
        .OnTap(home, &LayerHome::OnEventTriggerRoleInfo)
        .Margin({0, kTopBarHeight, 0, kTabBarHeight + kHomePanelHeight});
}

}  // namespace

Node HomeTab() {
    const Node root = Stack().Pin();
    auto& home = root.Attach<LayerHome>();
    // Skill buttons are made later from this factory, since their row in the role panel starts
    // empty.
    home.perfabRoleSkillButton = SkillButton;

    const Node cards = Column({.gap = 10, .padding = {12, 12}});
    // One card is made for every possible member, and all of them start hidden.
    for (int i = 0; i < ConfigRoleData::MaxRoleCount; ++i) cards.Add(RoleCard().BIND(home.updateControls));
    cards.Add(HireCard().BIND(home.updateControlsHire), Advice());

    // The role panel starts hidden and comes after the deck.
    return root.Add(Deck(Scroll(cards)), RolePanel(home).Hidden().BIND(home.gameObjectInfo));
}

Node ClosedTabsPanel() {
    const Node ship =
        Stack(Glow(palette::kSky.WithAlpha(0.4f), 300), CrewedShip().Scaled(0.48f).At(0, -16)).Width(320);
    const Node words =
        Column({.gap = 10}, Heading("远航仍在继续").TextSize(32), Caption("队员们正在自动战斗").TextSize(22),
               IconButton(Tone::kBlue, "icons/group", "查看队伍")
                   .Size(260, 76)
                   .Margin({0, 10, 0, 0})
                   .OnTap(BackToHome));
    const Node deck = Deck(Row({.gap = 32, .justify = Align::kCentre}, ship, words));
    // The component sits on the outer stack because it shows and hides its child. The deck starts
    // hidden, and the first frame decides whether it appears.
    return Stack(deck.Hidden()).Pin().With<WhileTabsAreClosed>();
}

}  // namespace myriad
