/*
 * Reads the auto-sell table by row and item class, and fills it from older switches when it is
 * empty.
 */
#include "state/save/save_setting.h"

#include "state/lookup.h"

namespace myriad {

bool SaveAutoSell::IsAutoSell(int body, int lv) const {
    return HasIndex(lstAutoSell, lv) && HasIndex(lstAutoSell[lv].autoSell, body) &&
           lstAutoSell[lv].autoSell[body];
}

void SaveSetting::MigrateAutoSell() {
    if (!saveAutoSell.lstAutoSell.empty()) return;
    // One old switch becomes a whole row, repeated for every item class.
    for (const bool sell : autoSell) saveAutoSell.lstAutoSell.emplace_back().autoSell.fill(sell);
}

}  // namespace myriad
