/*
 * Checks the bet that opens when a square pays points: the stake is held back from the score until
 * the bet is closed, doubled or lost. Bet forces either result by looking at the next die before
 * it chooses a side. The tests then follow the stake through a second round, a return for a video,
 * another prize and a move that is still waiting.
 */
#include "journeys/explore/explore_journey.h"

namespace myriad {
namespace {

/// Square "2" pays 10 points, bets are on, and a video rewards twice.
class ExploreBet : public ExploreJourney {
protected:
    void SetUp() override {
        options.app.settings.video.rewards_twice = true;
        StartOnSmallBoard();
        Square(2) = {"2", emExplorePrize::EP_Box_Score, {}, 10};
        Reopen();
        Tap("积分猜大小");
    }

    // A die above 3 is big. With a 2 coming up, a win is had by tapping small and a loss by
    // tapping big.
    void Bet(bool toWin) {
        Tap((NextDie() > 3) == toWin ? "#big" : "#small");
        WaitFor(toWin ? "(胜)" : "(负)", 2);
    }
};

TEST_F(ExploreBet, AWinDoublesTheStakeOnceOrTwiceWithTheAdFreeKey) {
    Move(2);
    EXPECT_EQ(ExploreSave().score, 0);
    Bet(true);
    EXPECT_FALSE(CanTap("#small"));
    Tap("#close");
    EXPECT_EQ(ExploreSave().score, 20);

    GameState().gStringFreeADKey = "key";
    Reopen();
    Move(2, 10);
    Tap("猜中后自动关闭");
    Bet(true);
    Wait(2);
    Bet(true);
    Wait(1.1);
    // The stake of 10 * 10 = 100 is doubled twice.
    EXPECT_EQ(ExploreSave().score, 400);
}

TEST_F(ExploreBet, ALostStakeComesBackOnceAndOnlyForAVideo) {
    Move(2);
    Bet(false);
    Tap("取消");
    EXPECT_FALSE(Board()->IsBetOpen());
    EXPECT_EQ(ExploreSave().score, 0);

    Reopen();
    Move(2, 10);
    Bet(false);
    Tap("归还积分");
    Wait(6);
    EXPECT_EQ(ExploreSave().score, 100);
}

// From square 7 three steps pass the start, where the lap pays 7 * 3 = 21, and end on square 2
// with its 10. The second stake pushes the first into the score.
TEST_F(ExploreBet, ASecondPrizePaysTheOpenStakeFirst) {
    Reopen([](SaveGameExplore& save) {
        save.key_block = "7";
        save.base_steps_score = 7;
        save.steps_score = 3;
    });
    Move(3);
    EXPECT_EQ(ExploreSave().score, 21);
    Tap("#close");
    EXPECT_EQ(ExploreSave().score, 31);
}

TEST_F(ExploreBet, AMoveWaitsForTheBetAndOutlastsTheBoard) {
    for (const bool leaves : {false, true}) {
        // The dice bet pays 5 * 3 = 15 for the roll, and the ship stays on square 0 until that
        // stake is settled.
        Reopen([](SaveGameExplore& save) { save.bet_score_dice = 5; });
        Move(3);
        Wait(2);
        EXPECT_EQ(ExploreSave().key_block, "0");
        Tap(leaves ? "#leave" : "#close");
        EXPECT_EQ(ExploreSave().score, 15);
        if (leaves) OpenBoard();
        WaitForRest();
        EXPECT_EQ(ExploreSave().key_block, "3");
        EXPECT_EQ(ExploreSave().score, 15);
    }
}

}  // namespace
}  // namespace myriad
