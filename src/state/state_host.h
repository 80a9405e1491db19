#pragma once

#include <optional>
#include <string>

#include "foundation/time/date_time.h"

namespace myriad {

/// What the state asks of the layers built on it. Every call does nothing unless it is overridden.
class StateHost {
public:
    virtual ~StateHost() = default;

    /// Shows a toast.
    virtual void PopText(const std::string& /*text*/) {}
    /// The game clock, while a network time is known.
    virtual std::optional<DateTime> NetworkNow() const { return std::nullopt; }
    /// The active buffs have changed: their totals are to be summed again on the next frame.
    virtual void WantReloadBuff() {}
    /// The roles' derived values have changed: the battle map is to read them again.
    virtual void PostRoleAttribute() {}
    /// The player has deleted the save: the battle map is to forget its count of defeats.
    virtual void OnDataReset() {}
    /// A new run is about to begin: what the old one earned and has not been paid is paid into it first.
    virtual void BeforeNewRun() {}
    /// The new run has begun.
    virtual void AfterNewRun() {}
};

}  // namespace myriad
