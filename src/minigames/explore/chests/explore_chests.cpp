/*
 * Shows the points and the chest stacks, and opens chests singly or as a batch spread over frames.
 * Open picks the count and refuses it when the stack is too small; a single chest is paid at once,
 * while more go through OpenBoxs, which steps the batch each frame and settles it at the end.
 * While a batch is set, Open does nothing. Both ways end in Present, which adds the loot to the
 * results and plays the effects.
 */
#include "minigames/explore/chests/explore_chests.h"

#include "engine/animation/animator.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"
#include "minigames/explore/chests/chest_points.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr int kLargestFixedBatch = 10000;

/// At least 1.
std::int64_t PowerOfTenWithin(std::int64_t count) {
    // For 2500 chests this gives 1000. Comparing with count / 10 keeps the product within count,
    // so it cannot overflow. A count of 0 gives 1, which Open then refuses.
    std::int64_t power = 1;
    while (power <= count / 10) power *= 10;
    return power;
}

}  // namespace

void ExploreChests::Refresh() {
    const SaveGameExplore& save = ExploreSave();
    for (int kind = 0; kind < std::ssize(imageTreasureChestKind); ++kind) {
        imageTreasureChestKind[kind]->SetShown(kind == save.idxTreasureChest);
    }
    const std::int64_t price = ExploreTable().treesTreasureChest[save.idxTreasureChest].score;
    sliderScore->SetValue(static_cast<float>(Ratio(save.score, price)));
    textScore->SetText(Format("{0}/{1}", save.score, price));

    const std::int64_t totalTreasureChest = AmountTreasureChest();
    gameObjectChestRed->SetShown(totalTreasureChest > 0);
    textChestTotal->SetText(std::to_string(totalTreasureChest));
    if (gameObjectBoxOpen->IsShown()) RefreshPanel();
}

void ExploreChests::RefreshPanel() {
    textDoubleGameBox->SetText(doubleGameBox == kAutomatic ? "自动倍数" : Format("X{0}", doubleGameBox));
    for (int kind = 0; kind < std::ssize(textBoxOpenCount); ++kind) {
        const std::int64_t stack = Stack(kind);
        textBoxOpenCount[kind]->SetText(
            Format(stack < doubleGameBox ? "<color=#d23d3d>X{0}</color>" : "X{0}", stack));
    }
}

// The save keeps the full stack until Settle, so the chests that a running batch has opened are
// subtracted here.
std::int64_t ExploreChests::Stack(int kind) const {
    return ExploreSave().countTreasureChest[kind] - (batch && batch->Kind() == kind ? batch->Opened() : 0);
}

void ExploreChests::OpenPanel() {
    AudioEffectManager::PlayTop("openchest");
    results.Clear();
    gameObjectBoxOpen->Show();
}

void ExploreChests::NextBatchSize() {
    AudioEffectManager::PlayTop("button");
    doubleGameBox = doubleGameBox < kLargestFixedBatch ? std::max(doubleGameBox * 10, 1) : kAutomatic;
}

void ExploreChests::Open(int kind) {
    if (batch) return;
    const std::int64_t count = doubleGameBox == kAutomatic ? PowerOfTenWithin(Stack(kind)) : doubleGameBox;
    if (Stack(kind) < count) return MainCanvasControl::IPopText("宝箱数量不足");
    // No batch is running here, so the check above has compared the saved stack itself and value()
    // finds a loot.
    if (count == 1) return Present(kind, OpenBoxOne(kind, board.GameMOneySeconds()).value());
    board.StartRoutine(OpenBoxs(kind, count));
}

Routine ExploreChests::OpenBoxs(int kind, std::int64_t count) {
    batch.emplace(kind, count);
    gameObjectOpenBoxSlider->Show();
    // A batch of 1000 advances by 100 chests, so the bar falls from 100% to 10% over ten frames.
    while (!batch->IsDone()) {
        sliderOpenBox->SetValue(static_cast<float>(batch->PercentLeft()) / 100);
        textOpenBox->SetText(Format("{0}%", batch->PercentLeft()));
        co_await Wait::Frame();
        batch->Step();
    }
    gameObjectOpenBoxSlider->Hide();
    // The batch member is emptied before Settle lowers the saved stack; otherwise Stack would
    // subtract the same chests twice.
    Present(kind, std::exchange(batch, std::nullopt)->Settle(board.GameMOneySeconds()));
}

// Pays the chests opened so far and leaves the rest on the stack, without result rows or effects.
void ExploreChests::CutBatchShort() {
    if (batch) std::exchange(batch, std::nullopt)->Settle(board.GameMOneySeconds());
}

void ExploreChests::Present(int kind, const ChestLoot& loot) {
    results.Add(loot);
    AudioEffectManager::PlayTop("openchest");
    buttonBoxGame[kind]->Play("open");
    const Vec2 chest = buttonBoxGame[kind]->Owner().WorldPosition();
    if (!loot.money.IsZero()) MainCanvasControl::IAddMoneyRunner(chest, kCoinsPerPrize);
    if (!loot.essence.IsZero()) MainCanvasControl::IAddScoreRunner(chest, loot.essence);
}

}  // namespace myriad
