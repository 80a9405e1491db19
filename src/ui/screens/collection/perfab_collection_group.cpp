/*
 * Builds the cards of one group, draws its heading with counts and bonus, and folds the cards on a
 * click. Load comes first, since Reload and OnFrame use the group and the cards it stores. Reload
 * refreshes the heading and then the cards, while OnFrame refreshes only the cards.
 */
#include "ui/screens/collection/perfab_collection_group.h"

#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"
#include "tables/collection_config.h"
#include "ui/screens/collection/perfab_collection_card.h"

namespace myriad {

// Each card receives a copy of the callback, so setting it later wouldn't reach them. A second
// call would append a second set of cards.
void PerfabCollectionGroup::Load(std::shared_ptr<RoleCollectionGroup> group) {
    roleCollectionGroup = std::move(group);
    for (const RoleCollectionPtr& record : roleCollectionGroup->listCollections) {
        PerfabCollectionCard& card = perfabCollectionCard.Create(*contentScroll);
        card.Owner().name = record->Key();
        card.roleCollection = record;
        card.perfabCollectionGroup = *this;
        card.callback = callback;
        listCollectionCards.push_back(card);
    }
    SetUnfolded(true);
}

void PerfabCollectionGroup::Reload() {
    const ConfigCollectionGroup& row = *roleCollectionGroup->group;
    const RoleCollectionGroup::Counts counts = roleCollectionGroup->load();
    textName->SetText(Format("{0} 数量({1}/{2})", row.name, counts.owned, counts.cards));
    textNameStar->SetText(Format("({0}/{1})星", counts.stars, counts.maxStars) +
                          roleCollectionGroup->ValueString());
    // A group marked to hide at zero appears once at least one card is owned.
    Owner().SetShown(!row.isHideZero || counts.owned > 0);
    OnFrame();
}

void PerfabCollectionGroup::OnFrame() {
    for (const auto& card : listCollectionCards) card->Reload();
}

void PerfabCollectionGroup::OnClick() {
    AudioEffectManager::PlayClick();
    // The fold state isn't stored separately; the visibility of the content is the state.
    SetUnfolded(!contentScroll->IsShown());
}

void PerfabCollectionGroup::SetUnfolded(bool unfolded) {
    contentScroll->SetShown(unfolded);
    gameObjectArrow->rotation = unfolded ? -90 : 0;
}

}  // namespace myriad
