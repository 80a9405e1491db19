#pragma once

#include <deque>
#include <map>

#include "engine/core/template.h"
#include "minigames/explore/chests/chest_opening.h"

namespace myriad {

class PerfabGiftShow;

/// The list of what the chests have paid since their panel was opened: one row for each kind of prize.
class ChestResults {
public:
    void Clear();
    void Add(const ChestLoot& loot);

    Ref<Object> contentBoxOpenScrollView;
    Ref<Object> gameObjectEmpty;  ///< Shown until something is won.
    Template<PerfabGiftShow> perfabGiftShow;

private:
    struct PerfabGiftShowMemory {
        Ref<PerfabGiftShow> perfabGiftShow;
        BigInteger bigValue;
    };

    /// Adds to the row's total and returns its view, which is made on first use.
    PerfabGiftShow& Raise(PerfabGiftShowMemory& row, const BigInteger& amount);
    PerfabGiftShow& NewRow();
    void ShowOpenFail(std::string_view card);

    PerfabGiftShowMemory showMoney, showScore, showDice;
    std::map<std::string, PerfabGiftShowMemory> mapGiftShowMemory;  ///< By card.
    std::deque<Ref<Object>> listGiftShows;                          ///< The failures, oldest first.
};

}  // namespace myriad
