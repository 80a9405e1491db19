/*
 * Builds two dialogs of the package tab: the table that picks what is sold automatically, and the
 * item options. Both name their rows by rank, a single scale that runs through the qualities and
 * then through the tiers of the highest one. HighestTier gives the end of that scale and RankName
 * its words, so table and lock list stay in step. AutoSellDialog reports to the package's OnClick,
 * while the options dialog reports to its own PackageOptions.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "scenes/screens/package/package_layout.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "state/equipment/role_item.h"
#include "tables/config_description.h"
#include "ui/screens/package/auto_sell_panel.h"
#include "ui/screens/package/layer_package_control.h"
#include "ui/screens/package/package_options.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {
namespace {

// Shared by the header captions and the tick boxes, which keeps each caption above its column.
constexpr float kTickColumnWidth = 96;

// Takes the longest trees list among the configured items of kRainbowQuality. Without such an item
// the result is 0 and the ranks end at kRainbowQuality itself.
int HighestTier() {
    std::size_t tiers = 0;
    for (const ConfigToolItem& item : ConfigDescription::configPackage().configTools.trees) {
        if (item.quality == kRainbowQuality) tiers = std::max(tiers, item.trees.size());
    }
    return static_cast<int>(tiers);
}

/// A rank is a quality, or beyond the highest one a tier of that.
std::string RankName(int rank) {
    // Indexed by rank, so the list needs a name for each value from 0 to kRainbowQuality, and rank
    // must not be negative. Rank 0 reads 白色装备; rank kRainbowQuality + 2 skips the list and passes
    // 2 to ConvertToRoman.
    constexpr std::string_view kColors[] = {"白色", "绿色", "蓝色", "紫色", "橙色",
                                            "红色", "金色", "翡翠", "青色", "彩色"};
    if (rank <= kRainbowQuality) return Format("{0}装备", kColors[rank]);
    return Format("彩色装备 {0}阶", VTUtils::ConvertToRoman(rank - kRainbowQuality));
}

Node AutoSellRow(PerfabAutoSellItem& row, int rank) {
    const Node swatch = QualityTile(52, Stack());
    // Tier ranks lie beyond the last quality, so they are clamped and share its frame.
    swatch.Get<QualityFrame>().SetQuality(std::min(rank, kRainbowQuality));
    const Node line =
        Row({.padding = {12, 0, 0, 0}}, swatch, Value(RankName(rank)).Margin({10, 0}).Grow().BIND(row.text));
    for (int kind = 0; kind < kEquipKinds; ++kind) {
        // One box per equipment kind, bound to row.toggles in kind order; the name carries rank
        // and kind, for example autoSell[3][0].
        line.Add(ToggleOf(Icon("ui/check_on", 40), Icon("ui/check_off", 40))
                     .Size(kTickColumnWidth, 64)
                     .Name(Format("autoSell[{0}][{1}]", rank, kind))
                     .BIND(row.toggles));
    }
    // Odd ranks get a faint stripe. Padding(0) keeps their boxes in line with those of the plain
    // rows.
    return rank % 2 == 0 ? line : Patch(palette::kEdge.WithAlpha(0.14f), line).Padding(0);
}

Node AutoSellTable(AutoSellPanel& panel) {
    // The left padding of 18 equals the Well's 6 plus the row's 12, and the right 6 equals the
    // Well's, so captions and boxes line up.
    const Node header = Row({.padding = {18, 0, 6, 0}}, Caption("品质(掉率加成)").Grow());
    for (int kind = 0; kind < kEquipKinds; ++kind) {
        header.Add(Value(ConfigToolItem::IndexStringToolsClass(kind)).Centred().Width(kTickColumnWidth));
    }
    const Node rows = Column({});
    // The upper bound is inclusive: with three tiers the table has kRainbowQuality + 4 rows.
    // Entries are appended in rank order, so in a list that starts empty the index is the rank.
    for (int rank = 0; rank <= kRainbowQuality + HighestTier(); ++rank) {
        rows.Add(AutoSellRow(panel.autoSellItems.emplace_back(), rank));
    }
    return Column({.gap = 6}, header, Well(Scroll(rows)).Padding(6).Grow());
}

Node LockThreshold(PackageOptions& options) {
    std::vector<std::string> ranks;
    // The list starts at kFirstLockQuality, so option 0 stands for that rank and option i for
    // kFirstLockQuality + i, not for rank i.
    for (int rank = RoleItem::kFirstLockQuality; rank <= kRainbowQuality + HighestTier(); ++rank) {
        ranks.push_back(RankName(rank));
    }
    const Node select = Select(std::move(ranks)).Grow().BIND(options.dropdown);
    // Must follow the BIND above, since it goes through options.dropdown. Select has already set
    // the options by then, so filling the list cannot reach this handler.
    options.dropdown->onChange.Add(Bound(options, &PackageOptions::OnEventDropDownChange));
    return Row({.gap = 16}, Value("自动锁定-等级以上"), select);
}

Node Explained(std::string_view name, std::string_view remark) {
    return CheckBox(Column({}, Value(name), Caption(remark)));
}

}  // namespace

Node AutoSellDialog(LayerPackageControl& package) {
    const Node root = PageOverlay();
    auto& panel = root.Attach<AutoSellPanel>();
    // Closing and confirming both end in the package's OnClick and differ only in the code. The
    // ticks themselves belong to the AutoSellPanel on this root.
    const auto sends = [&](LayerPackageControl::Code code) {
        return Bound(package, &LayerPackageControl::OnClick, code);
    };
    return root.Add(Dialog(
        "自动出售", {.onClose = sends(LayerPackageControl::kCloseAutoSell), .tall = true},
        Column({.gap = 12}, AutoSellTable(panel).Grow(),
               Caption("背包里现有的和今后掉落的这些装备都会出售，锁定的除外").Centred(),
               GreenButton("确定").Size(300, 72).OnTap(sends(LayerPackageControl::kConfirmAutoSell)))));
}

// Needs no package: the toggles and the list call PackageOptions, and Closes(root) ends the
// dialog.
Node PackageOptionsDialog() {
    const Node root = PageOverlay();
    auto& options = root.Attach<PackageOptions>();
    const Node locks = Column({.gap = 8}, Heading("自动锁定"),
                              Explained("自动锁定彩妆", "掉落的装备达到所选等级时自动锁定")
                                  .BIND(options.toggleLockEquiptV)
                                  .OnToggle(options, &PackageOptions::OnEventTogetherAutoLockBest),
                              CheckBox("自动锁定青色")
                                  .BIND(options.toggleLockEquiptQ)
                                  .OnToggle(options, &PackageOptions::OnEventTogetherAutoLockBestQ),
                              LockThreshold(options));
    const Node sets = Column({.gap = 8}, Row({.gap = 12}, Heading("装备组"), Caption("由跃迁科技解锁")),
                             Explained("套用装备", "空着的部位沿用第1组的装备")
                                 .BIND(options.toggleTogether)
                                 .OnToggle(options, &PackageOptions::OnEventTogetherEquipt),
                             Explained("同步切换", "切换装备组时，全队一起切换")
                                 .BIND(options.toggleTogetherSwitch)
                                 .OnToggle(options, &PackageOptions::OnEventTogetherSwitchEquipt));
    return root.Add(Dialog("装备选项", {.onClose = Closes(root)},
                           Column({.gap = 12}, Card(locks).Padding(18), Card(sets).Padding(18))));
}

}  // namespace myriad
