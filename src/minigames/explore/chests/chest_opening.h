#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/numbers/big_integer.h"

// Opening chests, apart from any widget. `income` is the board's income per second.

namespace myriad {

struct ItemTreasureChest;

/// What an opening has paid. Money and essence are as added to the counters, with the global multipliers.
struct ChestLoot {
    struct Chips {
        std::string card;
        std::int64_t amount;
    };

    BigInteger money;
    BigInteger essence;
    std::int64_t dice = 0;
    std::string diceSprite;
    std::vector<Chips> chips;
    std::vector<std::string> failures;  ///< Cards that the collection does not hold.
};

/// Takes a chest of that kind off its stack and pays it; nothing when there is none.
std::optional<ChestLoot> OpenBoxOne(int kind, const BigInteger& income);

/// Many chests of one kind, opened in at most 100 steps whose chests all hold the same. The save is touched
/// only by `Settle`, so at any moment it has either the chests or their contents.
class ChestBatch {
public:
    /// The stack must hold `count` chests until the batch is settled.
    ChestBatch(int kind, std::int64_t count) : kind(kind), count(count) {}

    void Step();
    /// Takes the chests opened so far off the stack and pays them. Call it once.
    ChestLoot Settle(const BigInteger& income);

    int Kind() const { return kind; }
    std::int64_t Opened() const { return opened; }
    bool IsDone() const { return opened == count; }
    int PercentLeft() const { return static_cast<int>((count - opened) * 100 / count); }

private:
    struct ItemTreasureChestOut {
        const ItemTreasureChest* open;
        std::int64_t amount;
    };

    int kind;
    std::int64_t count;
    std::int64_t opened = 0;
    std::vector<ItemTreasureChestOut> listGiftsOut;
};

}  // namespace myriad
