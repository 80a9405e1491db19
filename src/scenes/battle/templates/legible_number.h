#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace myriad {

/// Keeps a floating text on the screen, and unseen until it has drifted clear of those that are seen already.
class LegibleNumber final : public Widget {
public:
    /// A great one waits only for other great ones, and hides the lesser ones beneath it.
    explicit LegibleNumber(bool isGreat) : isGreat(isGreat) {}

private:
    void OnDrawState(DrawState& state) override;
    bool Crosses(const LegibleNumber& other) const { return !area.Intersection(other.area).IsEmpty(); }

    bool isGreat;
    bool isSeen = false;
    Rect area;  ///< On the canvas, as it was last drawn.
};

/// On the common parent of the numbers that make way for each other.
class LegibleNumbers final : public Component {
    friend class LegibleNumber;

    std::vector<Ref<LegibleNumber>> seen;
};

}  // namespace myriad
