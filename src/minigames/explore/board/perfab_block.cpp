/*
 * Shows a board square by its table definition, links it to the square that a move reaches next
 * and draws its events; without a definition it shows the base picture alone and has no event to
 * draw.
 */
#include "minigames/explore/board/perfab_block.h"

#include "engine/core/object.h"
#include "foundation/random/random_weight_helper.h"
#include "minigames/explore/explore_data.h"

namespace myriad {

void PerfabBlock::Define(const ConfigGameExploreBlock* definition) {
    gameExploreBlock = definition;
    const auto picture = definition != nullptr ? static_cast<std::size_t>(definition->icon) : 0;
    // With icon 3, pictures 0 and 3 are shown and the others hidden; an icon outside the list
    // leaves the base alone.
    for (std::size_t i = 0; i < listIcon.size(); ++i) listIcon[i]->SetShown(i == 0 || i == picture);
}

PerfabBlock* PerfabBlock::Next(int step) const {
    return (step == 0 && objectStartWay ? objectStartWay : objectPassWay).Get();
}

Vec2 PerfabBlock::PostionRun() const { return Owner().WorldPosition(); }

const ConfigGameExploreEvent* PerfabBlock::RandEvent() const {
    if (gameExploreBlock == nullptr) return nullptr;
    RandomWeightHelper<const ConfigGameExploreEvent*> pool;
    for (const std::string& name : gameExploreBlock->listEvent) {
        // A name that the table lacks is left out of the draw.
        if (const auto* event = ExploreTable().findEvent(name)) pool.AddWeightItem(event, event->order);
    }
    return pool.GetRandomWeightValue();
}

void PerfabBlock::SetDown(bool isDown) {
    constexpr float kDepth = 5;
    gameObjectSink->position.y = isDown ? kDepth : 0;
}

}  // namespace myriad
