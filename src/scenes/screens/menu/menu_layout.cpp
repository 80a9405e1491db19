/*
 * Builds the menu with its switches, entries and links, along with the statistics dialog that it
 * opens. MenuDialog attaches LayerMenu, to which most of the entries send a code, while the rest
 * open a dialog or call a function directly. StatisticsDialog is made of foldable sections whose
 * line texts go into lists of LayerStatistics. Links and the group entry depend on the addresses
 * in WebLinks and disappear when these are empty.
 */
#include "scenes/screens/menu/menu_layout.h"

#include "engine/core/app_services.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "foundation/text/format.h"
#include "scenes/gifts/gift_layouts.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "services/web_links.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/menu/layer_menu.h"
#include "ui/screens/menu/layer_statistics.h"
#include "ui/widgets/switch_button.h"

namespace myriad {
namespace {

// Builds a header that can be tapped and a block of empty lines below it. The text of each line is
// appended to the given list, so the index in the list is the line's place in the section.
Node Section(LayerStatistics& screen, std::string_view icon, std::string_view title,
             std::vector<Ref<Text>>& texts, int count) {
    const Node lines = Column({.gap = 6});
    for (int i = 0; i < count; ++i) {
        const Node line = Body().TextSize(22).TextColor(palette::kLabel);
        texts.emplace_back(line.Get<Text>());
        lines.Add(line);
    }
    // The current size of gameObjectsData is this section's own index, because the block is bound
    // only in the statement after this one. The three sections thus get 0, 1 and 2. Binding the
    // block before this line would make each header point one too far.
    const Node header =
        Tappable(Card(Row({.gap = 12}, Icon(icon, 44), Heading(title).Grow(), Icon("icons/arrow_down", 32))))
            .OnTap(screen, &LayerStatistics::ShowObject, screen.gameObjectsData.size());
    return Column({.gap = 6}, header, Well(lines).Padding({22, 14}).BIND(screen.gameObjectsData));
}

Node StatisticsDialog() {
    const Node root = ScreenRoot();
    auto& screen = root.Attach<LayerStatistics>();
    const Node sections = Column({.gap = 12, .padding = {0, 0, 10, 0}});
    // The sections are added one by one, since their indexes depend on the order of the calls.
    sections.Add(Section(screen, "icons/money", "收支", screen.textA, LayerStatistics::kIncomeLines));
    sections.Add(Section(screen, "icons/group", "队伍", screen.textB, LayerStatistics::kTeamLines));
    sections.Add(Section(screen, "icons/journey", "旅程", screen.textC, LayerStatistics::kJourneyLines));
    sections.Add(IconButton(Tone::kRed, "icons/trash", "删除存档")
                     .Width(260)
                     .OnTap(screen, &LayerStatistics::OnEventDeleteSave));
    return root.Add(Dialog("游戏统计", {.onClose = Closes(root), .tall = true}, Scroll(sections)));
}

// Makes a card that acts as a switch through its own SwitchButton.
Node Switch(std::string_view icon, std::string_view text) {
    const Node row = Row({.gap = 10}, Icon(icon, 44), Value(text).Grow());
    const Node card = Tappable(Card(row));
    auto& button = card.Attach<SwitchButton>();
    // Both looks are bound, so the component can show the one that fits. They are added only now
    // because the component has to exist before they can be bound; the row already lies in the
    // card and still takes them.
    row.Add(SwitchLook(true).BIND(button.imageOpen), SwitchLook(false).BIND(button.imageClose));
    return card.Height(80).OnTap(button, &SwitchButton::OnClick);
}

// Puts up to two links into a single text, each marked with its address, and leaves it to
// LayerMenu to find out which one was tapped.
Node Links(LayerMenu& menu) {
    std::string markup;
    const auto add = [&](const std::string& address, std::string_view text) {
        // An empty address adds neither a link nor a gap. The gap goes before a link only if
        // another precedes it, so a lone link stays centred.
        if (address.empty()) return;
        markup += Format("{0}<link=\"{1}\">{2}</link>", markup.empty() ? "" : "　　", address, text);
    };
    add(WebLinks::Instance()->privacy, "隐私政策");
    add(WebLinks::Instance()->account, "注销账号");
    const Node links = Value(markup).TextColor(palette::kSky).Centred().Height(48).BIND(menu.textLinks);
    // A text is not a button, so it gets a touch area of its own to receive taps.
    links.Attach<TouchArea>().onTap.Add(Bound(menu, &LayerMenu::OnPointerClick));
    // Without any address the whole line is hidden, and its touch area with it.
    links->SetShown(!markup.empty());
    return links;
}

}  // namespace

Node MenuDialog() {
    const Node root = ScreenRoot();
    auto& menu = root.Attach<LayerMenu>();
    // Built before the entries, because the entry that opens it needs the node.
    const Node statistics = StatisticsDialog();
    const auto entry = [](std::string_view icon, std::string_view text) {
        return IconButton(Tone::kBlue, icon, text).Height(72);
    };
    // Joins a button to LayerMenu::OnClick with a fixed code, for the entries and for the quit
    // button alike.
    const auto sending = [&](Node button, LayerMenu::Code code) {
        return button.OnTap(menu, &LayerMenu::OnClick, code);
    };

    // Each switch card is bound to its own field, so the menu can reach all four settings
    // separately.
    const Node switches =
        Grid({.gap = 10, .columns = 2}, Switch("icons/sound", "音效").BIND(menu.buttonSound),
             Switch("icons/music", "音乐").BIND(menu.buttonBGM),
             Switch("icons/effects", "特效").BIND(menu.buttonEffect),
             Switch("icons/numbers", "科学计数").BIND(menu.buttonFE));
    const Node group = entry("icons/chat", "玩家群").OnTap([] {
        MainCanvasControl::Instance()->OnClick(MainCanvasControl::kOpenGroupLink);
    });
    // The entry is hidden rather than left out. It stands last in the grid, as the seventh of two
    // columns, so hiding it opens no hole between the others.
    group->SetShown(!WebLinks::Instance()->group.empty());
    const Node entries =
        Grid({.gap = 10, .columns = 2},
             entry("icons/statistics", "游戏统计").Name("open.statistics").OnTap(Opens(statistics)),
             sending(entry("icons/ticket", "兑换码").Name("open.giftCode"), LayerMenu::kOpenGiftCode),
             entry("icons/book", "战斗说明").OnTap([] { LayerMenu::OpenInstructions("战斗说明"); }),
             entry("icons/offline", "离线说明").OnTap([] { LayerMenu::OpenInstructions("离线收益"); }),
             sending(entry("icons/copyright", "版权说明"), LayerMenu::kCopyright),
             sending(entry("icons/thanks", "感谢列表"), LayerMenu::kThanks), group);
    const Node content =
        Column({.gap = 16}, Caption().Centred().BIND(menu.textTime), switches, Divider(), entries,
               Links(menu), sending(RedButton("退出游戏").Size(300, 72), LayerMenu::kQuit),
               Caption("万象远航 v" + AppServices::Instance()->version).TextSize(18).Centred());
    // The statistics and the gift-code panel are added after the menu so that they open above it.
    return root.Add(Dialog("菜单", {.onClose = Bound(menu, &LayerMenu::OnClick, LayerMenu::kClose)}, content),
                    statistics, GiftCodeDialog().BIND(menu.contenGiftCode));
}

}  // namespace myriad
