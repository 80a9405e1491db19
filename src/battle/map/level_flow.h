#pragma once

#include "engine/core/ref.h"

namespace myriad {

class Animator;
class PerfabHomeMap;

/// The phases of a level: fly-in, the fight and its time limit, win or loss, fly-out or retry.
class LevelFlow {
public:
    enum class Flight { kNone, kIn, kOut };
    enum class Outcome { kLost = -1, kPlaying, kWon };

    /// Codes that the clips of `animator` send at their ends.
    static constexpr int kFlyInOver = 1;
    static constexpr int kFlyOutOver = 2;
    static constexpr int kBannerOver = 0;
    static constexpr int kDefeatOver = 0;

    explicit LevelFlow(PerfabHomeMap& map) : map(map) {}

    /// Has the triggers "flyin", "flyout", "again" and "white", and the state "mapWave" on layer 1.
    Ref<Animator> animator;

    /// Flies in, or starts at once on a level that was entered before.
    void Begin();
    /// Flight and end countdown. False when the fight is on and the rest of the step is due.
    bool UpdatePause(float dt);
    /// Wave banner, time limit and win test.
    void UpdateFight(float dt);

    void OnEventFlyCode(int code);
    void OnEventWavePlayCode(int code);
    void OnEventAgain(int code);

    /// Loses the level when nobody is left to fight it.
    void TestLoss();
    /// From now on the level is lost when `seconds` have passed.
    void LimitTime(float seconds);
    /// The award panel has opened or closed.
    void WinAfterBoss();

    Flight codeShipFlying = Flight::kNone;
    Outcome isGameOver = Outcome::kPlaying;
    bool isGaming = false;       ///< Roles are down and monsters remain.
    bool isMonsterBoss = false;  ///< A boss has fallen and its award panel is still to open.

private:
    static constexpr float time_over_max = 1;

    void GameStart();
    void GameOver();
    void Win();
    void CountDownEnd(float dt);
    void LeaveWonLevel();
    void CountDownLimit(float dt);
    /// Evolves if the player has asked for that at this level.
    bool EvolveIfDue();

    PerfabHomeMap& map;
    float time_over = 60;  ///< The end countdown.
    bool isNextWavePlaying = false;
    bool map_time_over_game = false;
    float map_time_over = 0;
    float map_time_over_check = 300;  ///< Ends a stalemate on a level without a time limit.
};

}  // namespace myriad
