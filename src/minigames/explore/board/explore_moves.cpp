/*
 * Carries the ship over the board. Run saves the length, settles the bets of a new roll and lets
 * SetOff start Travel, which goes square by square and finishes in EndMove, where the prize is
 * paid. `isMoving` is set by SetOff and cleared by JumpTo, which also saves the square and sets
 * the saved length to 0, so JumpTo must not be used for the squares on the way.
 */
#include "minigames/explore/board/explore_moves.h"

#include <glm/common.hpp>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "minigames/explore/board/perfab_block.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/layer_bet_game.h"
#include "minigames/explore/simgame_explore_control.h"

namespace myriad {

void ExploreMoves::Resume() {
    const SaveGameExplore& save = ExploreSave();
    PerfabBlock* saved = board.squares.Find(save.key_block);
    if (saved == nullptr) return ResetRole();
    // Read first, because JumpTo sets the saved length to 0.
    const int pending = save.dice;
    JumpTo(*saved);
    if (pending > 0) Run(pending, true);
}

void ExploreMoves::Run(int n, bool retain) {
    SaveGameExplore& save = ExploreSave();
    // Refuses a second roll while a length is saved, which includes the wait for the bet panel.
    if (save.dice != 0 && !retain) return;
    save.dice = n;
    if (!retain && board.prizes.SettleBets(n) == ExplorePrizes::Bets::kPlayerBets) {
        // The panel is a part of the board, so it never outlives `this`.
        board.layerBetGame->callback = [this] { SetOff(); };
        return;
    }
    SetOff();
}

void ExploreMoves::JumpTo(PerfabBlock& square) {
    StandOn(square);
    ExploreSave().key_block = square.key;
    ExploreSave().dice = 0;
    isMoving = false;
}

void ExploreMoves::SetOff() {
    isMoving = true;
    board.StartRoutine(Travel(ExploreSave().dice));
}

Routine ExploreMoves::Travel(int length) {
    const float pause = ExploreTable().pauseTime;
    textSteps->SetText(std::to_string(length));
    for (int steps = 0; steps < length;) {
        const Ref<PerfabBlock> nextBlock = nowBlock->Next(steps);
        // Where the way has no next square, the move is given up without a prize and the ship goes
        // back to the start.
        if (!nextBlock) co_return ResetRole();
        roleBody->scale.x = nextBlock->PostionRun().x > nowBlock->PostionRun().x ? -1 : 1;
        co_await Wait::Seconds(pause);
        // The crazy mode leaves out the hop, and StandOn alone moves the ship.
        if (!board.autoDice.IsCrazy()) co_await Hop(nextBlock);
        StandOn(*nextBlock);
        ++steps;
        textSteps->SetText(steps < length ? std::to_string(length - steps) : "行动完成");
        co_await Wait::Seconds(pause);
        // Paid on passing as well as on landing, and before EndMove pays the last square.
        if (nowBlock->isStartingPoint) board.prizes.RoadStartPoint();
    }
    EndMove();
}

Routine ExploreMoves::Hop(Ref<PerfabBlock> nextBlock) {
    const float seconds = ExploreTable().speedTime;
    // A hop of 34/60 seconds plays the clip of 17/60 at speed 0.5.
    animatorRole->speed = kJumpSeconds / seconds;
    animatorRole->Play("jump");
    AudioEffectManager::PlayTop("shipjump");
    for (float time = 0; time < seconds; time += Time::Delta()) {
        // The share stays below 1, so the ship reaches the exact spot only through StandOn after
        // the hop.
        role->SetWorldPosition(glm::mix(nowBlock->PostionRun(), nextBlock->PostionRun(), time / seconds));
        co_await Wait::PhysicsStep();
    }
}

void ExploreMoves::StandOn(PerfabBlock& square) {
    // There is no square to release when the ship is first placed.
    if (nowBlock) nowBlock->SetDown(false);
    nowBlock = square;
    square.SetDown(true);
    role->SetWorldPosition(square.PostionRun());
}

void ExploreMoves::EndMove() {
    // Must come before the prizes: an event among them may start a new move, whose length and
    // `isMoving` this would wipe out.
    JumpTo(*nowBlock);
    // Counted before the square's prize, so a trigger that starts on this square begins at 0
    // moves.
    board.prizes.RoadOneStep();
    board.prizes.OnEventEnd(*nowBlock);
    SpendVideoBoost(board.gameSimgameExploreDouble);
    // An event may have sent the ship on.
    if (!isMoving) board.autoDice.OnMoveEnded();
}

void ExploreMoves::ResetRole() {
    JumpTo(board.squares.StartingPoint());
    textSteps->SetText({});
    board.autoDice.Stop();
}

}  // namespace myriad
