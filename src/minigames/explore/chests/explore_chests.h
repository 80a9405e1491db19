#pragma once

#include "minigames/explore/chests/chest_results.h"

namespace myriad {

class Animator;
class Bar;
class SimgameExploreControl;
class Text;

/// The chest that the points are filling, and the panel in which the stacked ones are opened.
class ExploreChests {
public:
    explicit ExploreChests(SimgameExploreControl& board) : board(board) {}

    void Refresh();
    void OpenPanel();
    void NextBatchSize();
    /// Opens as many chests of that kind as the batch size says; nothing while a batch runs.
    void Open(int kind);
    /// Pays what a running batch has opened, for a board that is going away.
    void CutBatchShort();

    std::vector<Ref<Object>> imageTreasureChestKind;  ///< By kind, as all the lists here.
    Ref<Bar> sliderScore;
    Ref<Text> textScore;
    Ref<Object> gameObjectChestRed;
    Ref<Text> textChestTotal;

    Ref<Object> gameObjectBoxOpen;
    Ref<Text> textDoubleGameBox;
    std::vector<Ref<Animator>> buttonBoxGame;  ///< Each has the clip "open".
    std::vector<Ref<Text>> textBoxOpenCount;
    Ref<Object> gameObjectOpenBoxSlider;
    Ref<Bar> sliderOpenBox;
    Ref<Text> textOpenBox;
    ChestResults results;

private:
    static constexpr int kAutomatic = 0;

    /// Without the chests that a running batch has opened.
    std::int64_t Stack(int kind) const;
    void RefreshPanel();
    Routine OpenBoxs(int kind, std::int64_t count);
    void Present(int kind, const ChestLoot& loot);

    SimgameExploreControl& board;
    int doubleGameBox = kAutomatic;  ///< Chests for each tap.
    std::optional<ChestBatch> batch;
};

}  // namespace myriad
