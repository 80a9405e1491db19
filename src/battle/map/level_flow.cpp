/*
 * Runs a level as a state machine over codeShipFlying, isGameOver and isMonsterBoss, driven by
 * frame steps and by events from the animator's clips. Begin() leads, with or without a fly-in, to
 * GameStart(); each frame then calls UpdatePause() and, if that returns false, UpdateFight(). A
 * win counts down in CountDownEnd(), flies out and ends in LeaveWonLevel(); a loss plays the
 * "again" clip and ends in OnEventAgain(). Both ends call NewGame().
 */
#include "battle/map/level_flow.h"

#include "battle/battle_rules.h"
#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "engine/animation/animator.h"

namespace myriad {
namespace {

constexpr float kCountdownAfterBoss = 0.1f;
constexpr std::string_view kTitleDone = "任务完成";
constexpr std::string_view kTitleLost = "任务失败";

}  // namespace

void LevelFlow::Begin() {
    animator->keepsStateWhenDisabled = true;
    LoadSave& record = GameState().dataSave.loadSave;
    // A record that already names this level is kept and the fly-in is skipped; codeShipFlying
    // then stays kNone.
    if (record.lastWave == map.MapLevelNow) return GameStart();
    record.Clear();
    record.gameCount = 1;
    record.lastWave = map.MapLevelNow;
    codeShipFlying = Flight::kIn;
    animator->SetTrigger("flyin");
}

bool LevelFlow::UpdatePause(float dt) {
    if (codeShipFlying != Flight::kNone) {
        map.hud.ShowTitle(codeShipFlying == Flight::kIn ? "任务开始" : kTitleDone);
    } else if (isGameOver == Outcome::kWon) {
        CountDownEnd(dt);
    }
    // After a loss nothing is due until the defeat clip ends.
    return codeShipFlying != Flight::kNone || map.GetGameOver();
}

void LevelFlow::UpdateFight(float dt) {
    // The burn or the blow to a boss may have ended the level in this very frame.
    if (map.GetGameOver()) return;
    const bool hasNextWave = map.waves.HasNextWave();
    // isNextWavePlaying holds from here until OnEventWavePlayCode(), or the banner would restart
    // on every frame between two waves.
    if (hasNextWave && map.waves.IsWaveCleared() && !isNextWavePlaying && !isMonsterBoss) {
        isNextWavePlaying = true;
        animator->Play("mapWave", 1);
    }
    map.hud.ShowWave(map.MapLevelNow + 1, hasNextWave ? std::optional(map.waves.WaveGame) : std::nullopt);

    if (!isMonsterBoss) CountDownLimit(dt);
    map.hud.ShowTargets(map.waves.listHomeHomeLode.size(),
                        map_time_over_game ? std::optional(map_time_over) : std::nullopt);

    if (!map.isEmptyMonster()) return;
    isGaming = false;
    if (!isMonsterBoss && map.drops.listDrop.empty() && !map.GetGameOver()) Win();
}

void LevelFlow::OnEventFlyCode(int code) {
    if (code != kFlyInOver && code != kFlyOutOver) return;
    codeShipFlying = Flight::kNone;
    code == kFlyInOver ? GameStart() : LeaveWonLevel();
}

void LevelFlow::OnEventWavePlayCode(int code) {
    if (code != kBannerOver) return;
    isNextWavePlaying = false;
    if (map.GetGameOver() || isMonsterBoss) return;
    // GameOver() raises countDeathMap and a win resets it, so the team is called back between
    // waves only after a defeat.
    if (HomeLand::Instance()->countDeathMap > 0) map.team.BringHome();
    map.waves.NextWave();
}

void LevelFlow::OnEventAgain(int code) {
    if (code != kDefeatOver) return;
    EvolveIfDue();
    HomeLand::Instance()->NewGame(0, false);
}

void LevelFlow::TestLoss() {
    // A fallen boss has paid its rewards already, so its level is as good as won.
    if (map.GetGameOver() || isMonsterBoss) return;
    const bool isOutOfTime = map_time_over_game && map_time_over <= 0;
    // Running out of time loses even with hearts left. A wiped-out team loses only without them:
    // with counRelife at 1 the level goes on, at 0 it is over.
    if (isOutOfTime || (map.team.IsWipedOut() && map.team.counRelife <= 0)) GameOver();
}

void LevelFlow::LimitTime(float seconds) {
    map_time_over_game = true;
    map_time_over = seconds;
}

// A loss stands. Win() is bypassed here, so bullets and roles stay on the map during the short
// countdown.
void LevelFlow::WinAfterBoss() {
    isMonsterBoss = false;
    if (isGameOver == Outcome::kLost) return;
    isGameOver = Outcome::kWon;
    time_over = kCountdownAfterBoss;
}

void LevelFlow::GameStart() {
    map.team.PutDownRole();
    isGaming = true;
    animator->SetTrigger("white");
}

void LevelFlow::GameOver() {
    isGameOver = Outcome::kLost;
    map.hud.ShowTitle(kTitleLost);
    GameState().dataSave.loadSave.Again();
    ++HomeLand::Instance()->countDeathMap;
    animator->SetTrigger("again");
}

void LevelFlow::Win() {
    map.projectiles.DestroyBullets();
    map.team.Withdraw();
    isGameOver = Outcome::kWon;
    time_over = time_over_max;
}

void LevelFlow::CountDownEnd(float dt) {
    time_over -= dt;
    if (time_over >= 0) return map.hud.ShowTitle(kTitleDone);
    HomeLand::Instance()->countDeathMap = 0;
    map.hud.ShowTitle("任务成功");
    // From now on UpdatePause() takes its flight branch, so the countdown cannot trigger a second
    // fly-out.
    codeShipFlying = Flight::kOut;
    animator->SetTrigger("flyout");
}

void LevelFlow::LeaveWonLevel() {
    GlobalRole& state = GameState();
    const std::int64_t jump = std::max<std::int64_t>(state.GetJumpMap(), 0);
    const BigInteger essence = BigInteger(jump) * state.bonus.nEvolutionFlyJumpScore;
    if (essence.Sign() > 0) state.AddScore(state.DoubleValueScore(essence), ScoreSource::kJump);
    // With a jump of 3, nEvolutionFlyJumpScore counts 3 times and NewGame() gets 4; after an
    // evolution it gets 0.
    HomeLand::Instance()->NewGame(EvolveIfDue() ? 0 : SaturatingAdd(jump, 1), false);
}

void LevelFlow::CountDownLimit(float dt) {
    float& left = map_time_over_game ? map_time_over : map_time_over_check;
    if (left <= 0) return;
    // The clamp makes the test for 0 exact, and the early return above keeps a spent counter from
    // killing the team again. Only map_time_over loses the level by itself; when
    // map_time_over_check runs out, remaining hearts still count.
    left = std::max(left - dt, 0.f);
    if (left == 0) map.team.KillAll();
}

bool LevelFlow::EvolveIfDue() {
    GlobalRole& state = GameState();
    const std::int64_t autoFly = state.dataSave.saveAutoFly.autoFly;
    if (autoFly <= 0 || map.MapLevelNow < autoFly) return false;
    state.Host().PopText("自动跃迁成功");
    state.MissionEvolution(1);
    state.InitEvolution();
    return true;
}

}  // namespace myriad
