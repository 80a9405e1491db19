#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace myriad {

class ExploreEventPanel;
class PerfabExploreEvent;
class SimgameExploreControl;
enum class emExploreEvent;
struct ConfigGameExploreEvent;

/// The board's random events. Most act at once; of those that last, only the latest is pending.
class ExploreEvents {
public:
    explicit ExploreEvents(SimgameExploreControl& board) : board(board) {}

    /// Looks the saved pending event up in the table.
    void LoadGameEvent();
    /// Shows the event and applies it; null does nothing.
    void OpenEvent(const ConfigGameExploreEvent* event);
    void RefreshMarkers();

    // Each of these uses the pending event when it applies.
    int StepsOfRoll(int pips);
    int UseMoneyFactor();
    int UsePointsFactor();
    void EndLap();

    Ref<ExploreEventPanel> panel;
    std::vector<Ref<PerfabExploreEvent>> treesExploreEvent;

private:
    void Apply(const ConfigGameExploreEvent& event);
    void PayForOddDice(int rate);
    void PayForEvenDice(int points);
    void Warp(const ConfigGameExploreEvent& event);
    void MakePending(const ConfigGameExploreEvent& event);
    void ClearPending();
    bool IsPending(emExploreEvent kind) const;
    int UseFactor(emExploreEvent counted, emExploreEvent forLap);

    SimgameExploreControl& board;
    const ConfigGameExploreEvent* configGameExploreEvent = nullptr;  ///< The pending one.
};

}  // namespace myriad
