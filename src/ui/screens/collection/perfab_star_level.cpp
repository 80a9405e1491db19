/*
 * Draws a card's level either as a row of stars or, above five, as a red star with a number.
 */
#include "ui/screens/collection/perfab_star_level.h"

#include "engine/ui/text.h"
#include "state/progress/role_collection.h"

namespace myriad {

// Levels 0 to 5 divide to tier 0. At level 3, slots with index 0 to 2 show their first image and
// the rest show none.
void PerfabStarLevel::SetValue(std::int64_t value) {
    constexpr int kLevelsPerTier = kSlots + 1;
    for (int tier = 0; tier < std::ssize(imageStars); ++tier) {
        imageStars[tier]->SetShown(index < value && tier == value / kLevelsPerTier);
    }
}

void ShowCardStars(const RoleCollection& card, const std::vector<Ref<PerfabStarLevel>>& slots,
                   Object& redStar, Text& textStars) {
    const bool isRed = card.Level() > PerfabStarLevel::kSlots;
    redStar.SetShown(isRed);
    textStars.SetText(std::to_string(card.Level()));
    for (const auto& slot : slots) {
        // Slot indexes start at 0 and levels at 1. A slot whose level has no value in the card's
        // table stays hidden.
        slot->Owner().SetShown(!isRed && card.ValueForLevel(slot->index + 1) != nullptr);
        slot->SetValue(card.Level());
    }
}

}  // namespace myriad
