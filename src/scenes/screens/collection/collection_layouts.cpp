/*
 * Builds the collection tab with its three entrances and the collection screen with its three
 * pages. The page codes link the two: an entrance passes its code to `LayerCollection`, and a
 * page's tab passes the same code to `LayerCollectionTop` when it is switched on. Tabs, pages and
 * help texts are all listed as achievements, cards, handbook, and the help button relies on that
 * order. The rows of the lists are given to the screen as builders, to be made when there is
 * something to show.
 */
#include "scenes/screens/collection/collection_layouts.h"

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/screens/collection/card_layouts.h"
#include "scenes/screens/collection/handbook_layout.h"
#include "scenes/theme/ambience.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/collection/layer_collection.h"
#include "ui/screens/collection/layer_collection_top.h"
#include "ui/screens/collection/layer_collection_upgrade.h"
#include "ui/screens/collection/perfab_achievement.h"
#include "ui/screens/collection/perfab_collection_group.h"

namespace myriad {
namespace {

// The index of this tab's toggle in the main canvas. It has to change with the order of the
// toggles there.
constexpr int kCollectionTab = 3;

/// Three pictures in a fan before a light, the middle one on top.
Node Showcase(Color light, Node left, Node middle, Node right) {
    constexpr float kSpread = 76;
    constexpr float kTilt = 12;
    // The outer pictures sit 76 to either side, 14 lower than the middle one, and lean outwards by
    // 12 degrees. The children are added from back to front, which is why the middle picture comes
    // last and not between its neighbours.
    return Stack({.align = Align::kCentre}, Glow(light.WithAlpha(0.5f), 290),
                 Rays(light.WithAlpha(0.4f), 320), left.At(-kSpread, 14).Rotated(-kTilt),
                 right.At(kSpread, 14).Rotated(kTilt), middle)
        .Width(300);
}

// Comes back without a name or a handler; `CollectionTab` adds both through `leading`. Every
// entrance grows, so they divide the page's height among themselves.
Node Entrance(Node showcase, std::string_view title, std::string_view line, Node count) {
    const Node words =
        Column({.gap = 10}, Heading(title).TextSize(36), Caption(line).TextSize(22).Wrapped(), count);
    return Tappable(Card(Row({.gap = 16}, showcase, words.Grow(), Icon("icons/arrow_right", 44)))).Grow();
}

// Aligned to the start so that the counter keeps its width of 190 and does not sit in the middle
// of the column.
Node Count(std::string_view icon, Node amount) {
    return Counter(icon, amount.TextSize(26).TextColor(palette::kMoney)).Width(190).AlignX(Align::kStart);
}

/// The thumb runs beside the cards, in the window's padding.
Node List(Node cards) { return Scroll(cards.Padding({0, 0, 10, 0})).Margin({0, 0, -10, 0}); }

Node AchievementRow() {
    const Node root = Stack().Name("achievement");
    auto& row = root.Attach<PerfabAchievement>();
    // One bar serves two fields, so the component can reach it both as the slider and as an object
    // to show or hide.
    const Node bar = ProgressBar(palette::kSky, 28).BIND(row.imageSlider).BIND(row.objSlider);
    // Until the component writes its own progress, the row shows an empty bar with the words for
    // "not yet open".
    bar.Get<Bar>().SetValue(0);
    bar.Add(Overlay("暂未开放").TextSize(18).BIND(row.textSlider));
    const Node done = Row({.gap = 6}, Icon("icons/check", 28), Value("全部达成").TextColor(palette::kGood));
    const Node facts = Column({.gap = 3}, Heading().TextSize(24).BIND(row.textName),
                              Caption().Wrapped().BIND(row.textInfo), bar, done.BIND(row.objOver));
    const Node claim = ToneButton(Tone::kGreen, ButtonLabel().TextSize(22).BIND(row.textbutton))
                           .Size(176, 72)
                           .BIND(row.button)
                           .OnTap(row, &PerfabAchievement::OnClick);
    // The well is 88 wide with a padding of 12 on each side, which leaves 64 by 64 for the
    // picture.
    return root.Add(
        Card(Row({.gap = 14}, Well(Picture().BIND(row.icon)).Padding(12).Size(88), facts.Grow(), claim)));
}

Node AchievementPage(LayerCollectionTop& screen) {
    screen.perfabAchievement = AchievementRow;
    // The button stands outside the scrolling list, so it stays in view however long the list
    // gets.
    return Column({.gap = 12}, List(Column({.gap = 8}).BIND(screen.contentAchievement)).Grow(),
                  GreenButton("一键领取")
                      .Size(340, 76)
                      .BIND(screen.buttonGetAll)
                      .OnTap(screen, &LayerCollectionTop::OnClick, LayerCollectionTop::kClaimAll));
}

// As on the achievement page, only the groups scroll, and the check box stays below them.
Node CardPage(LayerCollectionTop& screen) {
    screen.perfabCollectionGroup = CardGroupRow;
    return Column({.gap = 12}, List(Column({.gap = 10}).BIND(screen.contentCollection)).Grow(),
                  CheckBox("启用藏品跳关")
                      .AlignX(Align::kCentre)
                      .BIND(screen.toggleJump)
                      .OnToggle(screen, &LayerCollectionTop::OnEventToggle));
}

/// Explains the page that is open.
Node PageHelp(LayerCollectionTop& screen) {
    return IconButton(Tone::kBlue, "icons/help").Name("help").OnTap([screen = Ref(screen)] {
        // Each key stands for the page at the same position. With the cards open, `pages[0]` is
        // hidden and `pages[1]` is shown, so the second key is used. The counter advances inside
        // the condition, for hidden pages too, and if no page is shown nothing opens. There must
        // be at least as many pages as keys.
        for (std::size_t page = 0; const char* key : {"成就说明", "藏品说明", "战斗说明"}) {
            if (screen->pages[page++]->IsShown()) MainCanvasControl::ShowInstructions(key);
        }
    });
}

Node PageTab(LayerCollectionTop& screen, std::string_view text, LayerCollectionTop::Code page) {
    // The handler also runs for the tab that is being switched off. Without the test, that tab
    // would ask for its own page as well.
    return Tab(text).BIND(screen.pageTabs).OnToggle([screen = Ref(screen), page](bool isOn) {
        if (isOn) screen->OnClick(page);
    });
}

}  // namespace

Node CollectionTab() {
    const Node root = ScreenRoot();
    auto& tab = root.Attach<LayerCollection>();
    const Node achievements = Entrance(Showcase(palette::kMoney, Icon("icons/star", 84),
                                                Icon("icons/trophy", 140), Icon("icons/essence", 84)),
                                       "成就", "达成目标，领取精华和装备",
                                       Count("icons/trophy", Value().BIND(tab.textAchievement)));
    const Node cards =
        Entrance(Showcase(palette::kEssence, Picture("cards/term_01").Scaled(0.9f),
                          Picture("cards/dragon_fang"), Picture("cards/sign_05").Scaled(0.9f)),
                 "藏品", "收集并升星，加成永久生效", Count("icons/cards", Value().BIND(tab.textCollection)));
    // The handbook has nothing to count, so an empty stack fills the place of the counter.
    const Node handbook =
        Entrance(Showcase(palette::kSky, Icon("portraits/tree", 124), Icon("portraits/fire_boss", 180),
                          Icon("portraits/starfish", 124)),
                 "图鉴", "认识远航途中遇到的怪物", Stack());
    const auto leading = [&](Node entrance, std::string_view name, LayerCollectionTop::Code page) {
        return entrance.Name(name).OnTap(tab, &LayerCollection::OnClick, page);
    };
    // The red points are added to the finished entrances, so they lie over the card and are not
    // part of its row.
    achievements.Add(RedPoint().BIND(tab.redPointAchievement));
    cards.Add(RedPoint().BIND(tab.redPointCollection));
    return root.Add(Page(
        "远航收藏", {.onClose = BackToHome, .tool = HelpButton("藏品说明")},
        Column({.gap = 14}, leading(achievements, "open.achievements", LayerCollectionTop::kAchievements),
               leading(cards, "open.cards", LayerCollectionTop::kCards),
               leading(handbook, "open.handbook", LayerCollectionTop::kHandbook))));
}

Node CollectionScreen() {
    const Node root = ScreenRoot();
    auto& screen = root.Attach<LayerCollectionTop>();
    // The braced list is evaluated from left to right, so `pageTabs` is filled in the order in
    // which the tabs are seen.
    const Node tabs = TabStrip({
        PageTab(screen, "成就", LayerCollectionTop::kAchievements)
            .Add(RedPoint().BIND(screen.redPointAchievement)),
        PageTab(screen, "藏品", LayerCollectionTop::kCards).Add(RedPoint().BIND(screen.redPointCollection)),
        PageTab(screen, "图鉴", LayerCollectionTop::kHandbook),
    });
    // The pages lie in one stack and are bound from left to right, which gives them the indexes 0,
    // 1 and 2 that `PageHelp` counts on. A new page needs its place here, among the tabs and among
    // the help keys.
    const Node pages =
        Stack().Adopt({AchievementPage(screen).BIND(screen.pages), CardPage(screen).BIND(screen.pages),
                       List(HandbookEntries()).BIND(screen.pages)});
    // The lambda outlives this function, so it captures a `Ref` by value and not the local
    // reference. It first tells the screen to close and then switches the main canvas back to the
    // collection tab.
    const auto backToTab = [screen = Ref(screen)] {
        screen->OnClick(LayerCollectionTop::kClose);
        MainCanvasControl::Instance()->toggle[kCollectionTab]->SetOn(true);
    };
    // The card's dialog is added last so that it opens over the pages.
    return root.Add(
        Dialog("远航收藏", {.onClose = backToTab, .tool = PageHelp(screen), .width = 704, .tall = true},
               Column({.gap = 12}, tabs, pages.Grow())),
        CardDialog().BIND(screen.layerCollectionUpgrade));
}

}  // namespace myriad
