#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"

namespace myriad {

/// A candidate that the headhunter offers. The fields mean what those of `SaveRoleBase` do.
struct SaveNewRoleOne {
    std::optional<std::string> name;
    int kind = 0;
    int level = 0;
    int character = 0;
    int grow = 0;
    int AttackSpeed = 0;
    int DoublePercent = 0;
    int DoubleValue = 0;
    bool isUsed = false;  ///< Hired.
};

struct SaveNewRole {
    Ticks time = 0;     ///< Of the last daily renewal.
    int countHire = 0;  ///< Paid searches since then.
    std::vector<std::shared_ptr<SaveNewRoleOne>> listNewRoles;

    /// On a new network day, drops the offers and the search count.
    void Open();
    void Clear() { listNewRoles.clear(); }
};

/// The player's filter for the headhunter's searches.
struct SaveHeadhunter {
    int value_star = 0;
    int value_quality = 0;
    std::array<bool, 4> can_play{true, true, true, true};  ///< By avatar.
};

}  // namespace myriad
