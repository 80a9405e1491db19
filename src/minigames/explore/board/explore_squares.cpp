/*
 * Places the squares, the supply box and the lock from the table and the save, and moves the box
 * and the lock during play. SetUp must run first: it gives the squares the definitions that the
 * lock draw reads, and sets the start square that StartingPoint dereferences. The save holds where
 * box and lock belong, and the objects on the board follow it, the box by a flight over several
 * frames.
 */
#include "minigames/explore/board/explore_squares.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "minigames/explore/board/perfab_block.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "tables/row_access.h"

namespace myriad {

void ExploreSquares::SetUp() {
    const ConfigGameExploreConfig& table = ExploreTable();
    for (const Ref<PerfabBlock>& square : listBlock) square->Define(table.find(square->key));
    blockStartingPoint = Find(table.keyStart);
    // The table may name a square that the layout lacks.
    if (!blockStartingPoint) blockStartingPoint = listBlock.front();
    blockStartingPoint->isStartingPoint = true;
    ReloadBlockLock();

    // A reference into the save, so falling back to the table's square also overwrites the saved
    // key. If the board lacks that square too, the box is hidden.
    std::string& supplyKey = ExploreSave().supplyBox_block;
    if (Find(supplyKey) == nullptr) supplyKey = table.supplyBox;
    const PerfabBlock* supplied = Find(supplyKey);
    gameObjectSupplyBox->SetShown(supplied != nullptr);
    if (supplied != nullptr) gameObjectSupplyBox->SetWorldPosition(supplied->PostionRun());
}

PerfabBlock* ExploreSquares::Find(std::string_view key) const {
    const auto found =
        std::ranges::find_if(listBlock, [key](const auto& square) { return square->key == key; });
    return found != listBlock.end() ? found->Get() : nullptr;
}

const PerfabBlock* ExploreSquares::DrawSquare(
    const std::function<bool(const PerfabBlock&)>& qualifies) const {
    std::vector<const PerfabBlock*> candidates;
    for (const Ref<PerfabBlock>& square : listBlock) {
        if (qualifies(*square)) candidates.push_back(square.Get());
    }
    const auto* drawn = DrawEvenly(candidates);
    return drawn != nullptr ? *drawn : nullptr;
}

void ExploreSquares::RandomSupplyBox() {
    const PerfabBlock* target =
        DrawSquare([](const PerfabBlock& square) { return !ExploreTable().CheckSupplyBoxOut(square.key); });
    if (target == nullptr) return;
    // The destination is saved before the flight starts, so a flight cut short does not lose it.
    // Stopping the previous flight keeps two routines from moving the box at once.
    ExploreSave().supplyBox_block = target->key;
    board.StopRoutine(supplyFlight);
    supplyFlight = board.StartRoutine(FlySupplyBox(target));
}

Routine ExploreSquares::FlySupplyBox(Ref<const PerfabBlock> target) {
    for (;;) {
        const Vec2 way = target->PostionRun() - gameObjectSupplyBox->WorldPosition();
        const float stride = ExploreTable().speedSupplyBox * Time::Delta();
        // Tested before the step, so the box cannot overshoot, and a distance of 0 does not reach
        // normalize, which would divide by zero.
        if (glm::length(way) <= stride) break;
        gameObjectSupplyBox->position += glm::normalize(way) * stride;
        co_await Wait::Frame();
    }
    gameObjectSupplyBox->SetWorldPosition(target->PostionRun());
}

void ExploreSquares::RandomLockBlock(const PerfabBlock& excluded) {
    const PerfabBlock* target = DrawSquare([&](const PerfabBlock& square) {
        // A square without a table row has a null gameExploreBlock, hence the check before
        // canLock.
        return square.key != excluded.key && square.gameExploreBlock != nullptr &&
               square.gameExploreBlock->canLock;
    });
    if (target == nullptr) return;
    // Replaces the whole list, so an earlier lock is lifted by the same line.
    ExploreSave().listLockBlock = {target->key};
    ReloadBlockLock();
}

bool ExploreSquares::Unlock(const PerfabBlock& square) {
    if (std::erase(ExploreSave().listLockBlock, square.key) == 0) return false;
    ReloadBlockLock();
    return true;
}

void ExploreSquares::ReloadBlockLock() {
    for (const Ref<PerfabBlock>& square : listBlock) {
        square->gameObjectLock->SetShown(std::ranges::count(ExploreSave().listLockBlock, square->key) > 0);
    }
}

}  // namespace myriad
