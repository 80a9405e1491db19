/*
 * Copies the auto-sell table from the settings into toggles on Open and back on Store. In between,
 * the ticks exist only in the toggles, so those not stored are overwritten by the next Open.
 */
#include "ui/screens/package/auto_sell_panel.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "state/global_role.h"

namespace myriad {
namespace {

SaveAutoSell& Table() { return GameState().dataSave.saveSetting.saveAutoSell; }

}  // namespace

void AutoSellPanel::Open() {
    for (int row = 0; row < std::ssize(autoSellItems); ++row) {
        for (int kind = 0; kind < kEquipKinds; ++kind) {
            // Mind the order: IsAutoSell takes the class before the row, while the stored table is
            // indexed by row first.
            autoSellItems[row].toggles[kind]->SetOnSilently(Table().IsAutoSell(kind, row));
        }
    }
    LabelBoostedRows();
    Owner().Show();
}

void AutoSellPanel::Store() const {
    std::vector<ItemAutoSell>& rows = Table().lstAutoSell;
    // Only ever grows the table: 5 stored rows become 12 for a panel of 12, but 14 stay 14 and the
    // last two keep their values.
    rows.resize(std::max(rows.size(), autoSellItems.size()));
    for (std::size_t row = 0; row < autoSellItems.size(); ++row) {
        for (int kind = 0; kind < kEquipKinds; ++kind) {
            rows[row].autoSell[kind] = autoSellItems[row].toggles[kind]->IsOn();
        }
    }
}

void AutoSellPanel::LabelBoostedRows() const {
    // The team's entries raise the drop weights of the four highest qualities.
    constexpr std::size_t kFirstBoostedRow = 6;
    constexpr struct {
        std::string_view plain, boosted;
    } kLabels[] = {{"金色装备", "金色装备(+{0}%)"},
                   {"翡翠装备", "翡翠装备(+{0}%)"},
                   {"青色装备", "青色装备(+{0}%)"},
                   {"彩色装备", "彩色装备(+{0}%)"}};
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        // Entry i belongs to row 6 + i, so the panel needs at least ten rows. A boost of zero
        // picks the label without a percentage.
        const auto boost = GameState().totals.WeaponPercent[i];
        autoSellItems[kFirstBoostedRow + i].text->SetText(
            Format(boost == 0 ? kLabels[i].plain : kLabels[i].boosted, boost / kRatePerPercent));
    }
}

}  // namespace myriad
