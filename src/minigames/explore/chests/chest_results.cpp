/*
 * Keeps running totals of chest prizes and shows them as rows in a scroll list. Add takes one
 * opening after another: money, essence, dice and each card raise the total in a row of their own,
 * while a failed card gets a new row every time. Clear resets the list and the totals together.
 */
#include "minigames/explore/chests/chest_results.h"

#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "minigames/explore/explore_data.h"
#include "ui/gifts/perfab_gift_show.h"

namespace myriad {

void ChestResults::Clear() {
    contentBoxOpenScrollView->DestroyChildren();
    // The totals refer to rows that were just destroyed; resetting them makes the next Raise
    // create new ones.
    showMoney = showScore = showDice = {};
    mapGiftShowMemory.clear();
    listGiftShows.clear();
    gameObjectEmpty->Show();
}

void ChestResults::Add(const ChestLoot& loot) {
    if (!loot.money.IsZero()) {
        PerfabGiftShow& row = Raise(showMoney, loot.money);
        row.ShowMoney(showMoney.bigValue);
    }
    if (!loot.essence.IsZero()) {
        PerfabGiftShow& row = Raise(showScore, loot.essence);
        row.ShowScoreText(BigIntegerExtends::BToS(showScore.bigValue));
    }
    if (loot.dice != 0) {
        PerfabGiftShow& row = Raise(showDice, loot.dice);
        row.ShowImageText(loot.diceSprite, Format("+{0}", showDice.bigValue));
    }
    for (const auto& [card, amount] : loot.chips) {
        PerfabGiftShowMemory& memory = mapGiftShowMemory[card];
        PerfabGiftShow& row = Raise(memory, amount);
        // The chips list just the cards that the collection accepted, and the unchecked lookup
        // relies on that.
        row.ShowImageText(GameState().FindRoleCollection(card)->collectionItem->icon,
                          Format("[{0}]+{1}", card, memory.bigValue));
    }
    for (const std::string& card : loot.failures) ShowOpenFail(card);
}

PerfabGiftShow& ChestResults::Raise(PerfabGiftShowMemory& row, const BigInteger& amount) {
    if (!row.perfabGiftShow) row.perfabGiftShow = NewRow();
    // Openings that pay 300 and then 200 share one row, whose total is 500.
    row.bigValue += amount;
    return *row.perfabGiftShow;
}

PerfabGiftShow& ChestResults::NewRow() {
    gameObjectEmpty->Hide();
    return perfabGiftShow.Create(*contentBoxOpenScrollView);
}

void ChestResults::ShowOpenFail(std::string_view card) {
    constexpr std::size_t kMostFailures = 50;
    PerfabGiftShow& row = NewRow();
    row.ShowFail(card);
    listGiftShows.emplace_back(row.Owner());
    // The 51st failure removes the oldest one, so at most 50 of these rows remain.
    if (listGiftShows.size() <= kMostFailures) return;
    listGiftShows.front()->Destroy();
    listGiftShows.pop_front();
}

}  // namespace myriad
