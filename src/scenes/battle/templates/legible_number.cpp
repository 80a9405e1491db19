/*
 * Adjusts a floating number each time it is drawn: pushes it back between the left and right
 * edges, then hides it if a number seen earlier is in its way.
 */
#include "scenes/battle/templates/legible_number.h"

#include <algorithm>

#include "engine/gfx/draw_state.h"

namespace myriad {

void LegibleNumber::OnDrawState(DrawState& state) {
    // A line is higher than its glyphs.
    const Vec2 size = GetBox().Size() * Vec2(1, 0.8f);
    // The left edge is applied last, so it wins if the text is wider than the clip.
    Vec2& centre = state.transform.origin;
    centre.x = std::max(std::min(centre.x, state.clip.Max().x - size.x / 2), state.clip.x + size.x / 2);
    area = Rect::Around(centre, size);

    std::vector<Ref<LegibleNumber>>& seen = Owner().FindAbove<LegibleNumbers>()->seen;
    // Numbers that are gone have to leave the list before the test below looks into each entry.
    std::erase_if(seen, [](const auto& number) { return !number; });
    // An unseen number waits for seen ones of its own rank or above; one already seen yields only
    // to a higher rank. That strict comparison also keeps it from being hidden by its own entry in
    // the list.
    const bool isInTheWay = std::ranges::any_of(seen, [this](const auto& other) {
        return (isSeen ? other->isGreat > isGreat : other->isGreat >= isGreat) && Crosses(*other);
    });
    if (isInTheWay) {
        state.clip = {};
    } else if (!std::exchange(isSeen, true)) {
        seen.emplace_back(*this);
    }
}

}  // namespace myriad
