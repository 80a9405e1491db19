#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "ui/main_canvas/offline_earnings.h"

namespace myriad {

class OfflineReplay;
class PerfabMessageBox;

/// Offers what was earned while the game was closed, and pays it once.
class OfflineSettlement final : public Component {
public:
    /// For the first network-time answer of a run, and for the first good one when that comes later.
    void EnterGame();
    /// Pays an offer that is still waiting for its answer as the basic answer, and says whether there was
    /// one. The clock has stamped the time away as played once the offer was made, so a game that ends with
    /// the box up would lose it.
    bool SettleUnanswered();

    Ref<OfflineReplay> replay;

private:
    /// The buffs come in after the first answer, so the box follows the money multiplier until it is
    /// answered.
    void OnFrame() override;
    std::string BoxText() const;
    void OnEventOffline(int code);
    void OfflineAward(bool isLookAD);

    std::optional<OfflineEarnings> unpaid;
    Ref<PerfabMessageBox> box;
};

}  // namespace myriad
