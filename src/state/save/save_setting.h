#pragma once

#include <array>
#include <vector>

#include "state/save/save_game_tool.h"

namespace myriad {

struct ItemAutoSell {
    std::array<bool, kEquipKinds> autoSell{};
};

/// One row for each quality, then one for each tier of the highest quality.
struct SaveAutoSell {
    std::vector<ItemAutoSell> lstAutoSell;

    /// The switch of the item class `body` in row `lv`; false outside the table.
    bool IsAutoSell(int body, int lv) const;
};

struct SaveSetting {
    bool openSound = true;
    bool openBGM = true;
    bool openEffect = true;  ///< Visual effects.
    bool openFE = false;     ///< Scientific numbers.
    SaveAutoSell saveAutoSell;
    /// The older switches by row and by item class. They count only while `saveAutoSell` is empty.
    std::array<bool, 20> autoSell{};
    std::array<bool, kEquipKinds> autoSellPos{};

    /// Fills an empty `saveAutoSell` from the older switches by row.
    void MigrateAutoSell();
};

}  // namespace myriad
