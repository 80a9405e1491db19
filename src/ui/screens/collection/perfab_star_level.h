#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class RoleCollection;
class Text;

/// One slot of a row of stars.
class PerfabStarLevel final : public Component {
public:
    /// A higher level is shown as one red star and a number.
    static constexpr int kSlots = 5;

    /// Lights the slot when the level has reached it.
    void SetValue(std::int64_t value);

    int index = 0;
    std::vector<Ref<Object>> imageStars;  ///< By tier.
};

/// Shows a card's level in its slots, as far as it can ever fill them, or beside its red star.
void ShowCardStars(const RoleCollection& card, const std::vector<Ref<PerfabStarLevel>>& slots,
                   Object& redStar, Text& textStars);

}  // namespace myriad
