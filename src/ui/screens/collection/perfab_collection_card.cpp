/*
 * Draws one card of the grid from its record, with the name masked and the icon grey until it is
 * owned. Reload compares ownership, level and chips with what it last drew and stops if they are
 * equal.
 */
#include "ui/screens/collection/perfab_collection_card.h"

#include "engine/ui/bar.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "tables/collection_config.h"
#include "ui/screens/collection/perfab_star_level.h"

namespace myriad {

void PerfabCollectionCard::Reload() {
    const RoleCollection& card = *roleCollection;
    const Holding now{card.isExist(), card.Level(), card.Chips()};
    // The first call finds nothing stored and so always draws. Whatever is drawn below must depend
    // on these three values, or it would go stale when something else changes.
    if (std::exchange(shown, now) == now) return;

    Owner().SetShown(!card.collectionItem->isHideZero || now.chips > 0);
    icon->SetSprite(card.collectionItem->icon);
    icon->grey = !now.isOwned;
    textName->SetText(now.isOwned ? card.Key() : "???");
    gameObjectUnlock->SetShown(!now.isOwned);
    buttonLook->SetShown(now.isOwned);
    gameObjectRed->SetShown(card.CanUpgrade());

    textCount->SetShown(now.isOwned);
    textCount->SetText(Format("({0}/{1})", now.chips, card.ChipsLevel()));
    barChips->SetValue(card.isMaxLevel() ? static_cast<float>(Ratio(now.chips, card.ChipsLevel())) : 1);
    gameObjectStar->SetShown(now.isOwned);
    ShowCardStars(card, perfabStarLevel, *gameObjectStartRed, *textStars);
}

}  // namespace myriad
