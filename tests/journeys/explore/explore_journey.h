#pragma once

#include "journeys/journey.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"

namespace myriad {

/// The game with its battle closed, so that only the board changes money and draws numbers. The board's
/// income is 10000 a second, which makes a money prize equal to its `int_value`.
class ExploreJourney : public Journey {
protected:
    /// On the shipped board.
    void StartGame();
    /// On a loop of the blank squares "0" to "7" with the start at "0". From "6" the branch "B" leads
    /// nowhere. Every chest costs 1000 points.
    void StartOnSmallBoard();

    void OpenBoard();
    /// Closes the board without asking.
    void CloseBoard();
    /// Opens the board anew with nothing won, the ship on the start square and `prepare` applied.
    void Reopen(const std::function<void(SaveGameExplore&)>& prepare = {});
    /// A golden roll, at no cost, played until the ship rests or waits for a bet.
    void Move(int steps, std::int64_t multiplier = 1);
    void WaitForRest();

    /// Null while it is closed.
    SimgameExploreControl* Board();
    static ConfigGameExploreConfig& Table();
    static ConfigGameExploreBlock& Square(int index) { return Table().trees.at(index); }
    /// Makes `event` the only one in the table, and square `index` the place where it happens.
    static void PutEvent(int index, ConfigGameExploreEvent event);
    static int NextDie();
};

}  // namespace myriad
