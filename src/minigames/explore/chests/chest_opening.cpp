#include "minigames/explore/chests/chest_opening.h"

#include <algorithm>

#include "foundation/numbers/arithmetic.h"
#include "minigames/explore/chests/seasonal_cards.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/explore_data.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

using enum KindTreasureChest;

/// The contents of one chest. A line whose code is taken has no weight, so no draw is ever repeated.
std::vector<const ItemTreasureChest*> DrawLines(int kind) {
    const ConfigTreasureChest& chest = ExploreTable().treesTreasureChest[kind];
    std::vector<const ItemTreasureChest*> lines;
    const auto weigh = [&](const ItemTreasureChest& line) {
        const bool isTaken =
            line.id_code > 0 && std::ranges::count(lines, line.id_code, &ItemTreasureChest::id_code) > 0;
        return isTaken ? 0 : line.order;
    };
    for (int draw = 0; draw < chest.counts; ++draw) {
        if (const ItemTreasureChest* line = DrawByWeight(chest.trees, weigh)) lines.push_back(line);
    }
    return lines;
}

/// Gives chips of `seasonal` in place of `card` when that names a card.
void GiveChips(ChestLoot& loot, const std::string& card, std::int64_t amount,
               const std::string& seasonal = {}) {
    const std::string& given = seasonal.empty() ? card : seasonal;
    if (GlobalRole::IAddCollection(given, amount)) {
        loot.chips.push_back({given, amount});
    } else {
        loot.failures.push_back(given);
    }
}

/// Adds the money, essence or dice of a line to what `PayTotals` pays, before the global multipliers.
void Tally(ChestLoot& loot, const ItemTreasureChest& line, std::int64_t amount, const BigInteger& income) {
    const BigInteger value = BigInteger(line.int_value) * amount;
    if (line.kind == KTC_Money) loot.money += income * value;
    if (line.kind == KTC_Score) loot.essence += value;
    if (line.kind == KTC_Dice) {
        loot.dice = SaturatingAdd(loot.dice, value.ToInt64());
        if (loot.diceSprite.empty()) loot.diceSprite = line.text_value;
    }
}

/// Pays the tallied money and essence with the global multipliers, and keeps what was paid.
void PayTotals(ChestLoot& loot) {
    loot.money = PayExploreMoney(loot.money);
    loot.essence = GameState().DoubleValueScore(loot.essence);
    GameState().AddScore(loot.essence, ScoreSource::kMiniGame);
    AddGameCount(loot.dice);
}

std::int64_t ChestsPerStep(std::int64_t count) {
    return count < 100 ? 10 : count < 100'000 ? 100 : count / 100;
}

}  // namespace

std::optional<ChestLoot> OpenBoxOne(int kind, const BigInteger& income) {
    std::int64_t& stack = ExploreSave().countTreasureChest[kind];
    if (stack < 1) return std::nullopt;
    --stack;

    const SeasonalCards season;
    const std::string festivalCard = season.DrawFestivalCard();
    ChestLoot loot;
    for (const ItemTreasureChest* line : DrawLines(kind)) {
        if (line->kind == KTC_Collection)
            GiveChips(loot, line->text_value, 1, season.DrawForChest(festivalCard));
        Tally(loot, *line, 1, income);
    }
    PayTotals(loot);
    return loot;
}

void ChestBatch::Step() {
    const std::int64_t amount = std::min(ChestsPerStep(count), count - opened);
    for (const ItemTreasureChest* line : DrawLines(kind)) listGiftsOut.push_back({line, amount});
    opened += amount;
}

ChestLoot ChestBatch::Settle(const BigInteger& income) {
    ExploreSave().countTreasureChest[kind] -= opened;

    std::int64_t chips = 0;
    for (const auto& [line, amount] : listGiftsOut) chips += line->kind == KTC_Collection ? amount : 0;
    const SeasonalCards season;
    const std::vector<ChestLoot::Chips> shares = season.SharesOf(chips);
    // The shares take the place of as many chips of the first lines.
    std::int64_t displaced = 0;
    for (const ChestLoot::Chips& share : shares) displaced += share.amount;

    ChestLoot loot;
    for (const auto& [line, amount] : listGiftsOut) {
        Tally(loot, *line, amount, income);
        if (line->kind != KTC_Collection) continue;
        const std::int64_t kept = std::max<std::int64_t>(amount - displaced, 0);
        displaced -= amount - kept;
        if (kept > 0) GiveChips(loot, line->text_value, kept, shares.empty() ? season.DrawForBatch() : "");
    }
    for (const ChestLoot::Chips& share : shares) GiveChips(loot, share.card, share.amount);
    PayTotals(loot);
    return loot;
}

}  // namespace myriad
