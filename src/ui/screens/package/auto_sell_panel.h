#pragma once

#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Text;
class Toggle;

/// One row of the auto-sell table.
struct PerfabAutoSellItem {
    Ref<Text> text;
    std::vector<Ref<Toggle>> toggles;  ///< By item class.
};

/// The auto-sell table. What the player ticks counts only from `Store` on.
class AutoSellPanel final : public Component {
public:
    void Open();
    void Store() const;

    /// One for each quality, then one for each tier of the highest.
    std::vector<PerfabAutoSellItem> autoSellItems;

private:
    void LabelBoostedRows() const;
};

}  // namespace myriad
