/*
 * Times battles of the whole game without a window and holds the results against limits. The
 * ordinary and late battles play whole seconds through PlayUndrawn, while Crowd tops up its drones
 * before each frame so that the load stays level. BareCrowdSteps runs the physics alone for as
 * many bodies, as a yardstick for CrowdedBattle, and the painted benchmarks watch draw calls
 * through CountDrawCalls. The helpers reach the game through HomeLand::Instance() and GameState(),
 * so a BenchGame is built before they run.
 */
#include <box2d/box2d.h>
#include <fmt/core.h>

#include "battle/bullets/uav_control.h"
#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "bench_game.h"
#include "cost_limit.h"
#include "engine/gfx/draw_list.h"
#include "engine/paths/path_agent.h"
#include "figure_limits.h"
#include "probes/usage.h"
#include "samples/late_save.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

constexpr int kMapKinds = 4;

constexpr int kCrowdSpeed = 3;
constexpr int kCrowdRoles = 9;
constexpr int kCrowdMonsters = 100;
constexpr int kDronesPerMonster = 3;
constexpr int kSettlingFrames = 120;

/// Won or lost, each level is followed by one of the next map kind, and the game stays near where it is.
void CycleThroughMapKinds() {
    const auto first = GameState().gameWave();
    HomeLand::Instance()->onResetMap.Add([first, played = 0]() mutable {
        // % binds before +, so the offset runs 1, 2, 3, 0 and around again: from wave 20 the game
        // plays 21, 22, 23, 20.
        GameState().JumpGameWave(first + ++played % kMapKinds);
        HomeLand::Instance()->OpenMap(false);
    });
}

/// An iteration is one second of play at speed 1 on the home tab, with effects and saving but no drawing.
void PlayUndrawn(benchmark::State& bench, const std::string& subject, BenchGame game) {
    CycleThroughMapKinds();
    // The clock starts after the game is built, so setup is not counted. For 600 iterations, a
    // limit of 200 times real time leaves 3 seconds of processor time.
    const double start = ProcessorSeconds();
    for (auto _ : bench) game.Wait(1);
    FigureLimits::AtLeast(subject + ", times real time",
                          static_cast<double>(bench.iterations()) / (ProcessorSeconds() - start), 200);
}

void OrdinaryBattle(benchmark::State& bench) {
    PlayUndrawn(bench, "Ordinary battle", BenchGame(BuildOrdinarySave));
}
// The fixed count makes this ten minutes of play. It also keeps the library from calling the
// function with growing trial counts, each of which would add a verdict to FigureLimits.
BENCHMARK(OrdinaryBattle)->Iterations(600)->Unit(benchmark::kMicrosecond);

void LateBattle(benchmark::State& bench) {
    PlayUndrawn(bench, "Late battle of nine roles",
                BenchGame([](GlobalRole& state) { BuildLateSave(state); }));
}
BENCHMARK(LateBattle)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// A drone of the first role, from anywhere on the rim of the field.
void LaunchDrone(PerfabHomeMap& map) {
    const ConfigHunterSkill& table = ConfigDescription::configHome().configRoleData.configHunterSkill;
    PerfabHomeRole& role = *map.team.listHomeHomeRole.front();
    const Vec2 beyondTheRim = Direction(RuleRandom().Range(0.f, 360.f)) * map.walkArea.width;
    UAVControl& drone = map.projectiles.AddUAV(role.perfabUAV, beyondTheRim);
    drone.fromRole = role;
    drone.power = role.Power();
    drone.radius_UAV = table.radius_UAV;
    drone.aiPath->maxSpeed = table.speed_UAV;
}

/// Nine roles at top speed. Nobody can die, and every drone that explodes is replaced.
class Crowd {
public:
    explicit Crowd(int monsters) : monsters(monsters) {
        while (Time::Scale() < kCrowdSpeed) {
            game.Tap("#speed");
            game.Frame();
        }
        const BigInteger endless = 1'000'000'000'000;
        for (const RoleDataPtr& role : GameState().listRoleData) role->energy = endless;
        // The table is edited before OpenMap() so that the new map is built from it. Fire is the
        // kind that belongs to the wave BuildSave jumps to, as 4 leaves no remainder by four.
        ConfigDescription::Instance()
            ->mapConfig.configMap.configMapFireData.treesMonsterLevel[0]
            .monsterWave = {{{{.name = "小石头", .count = monsters, .wave_hp_percent = endless}}}};
        HomeLand::Instance()->OpenMap(false);
        // The first stretch runs without drones to let the monsters come in; the second adds the
        // drones and lets them spread.
        for (int i = 0; i < kSettlingFrames; ++i) game.Frame();
        for (int i = 0; i < kSettlingFrames; ++i) Frame();
        // The first fill launches 300 drones for 100 monsters, and none of them replaces an
        // exploded one, so the count starts over.
        blasts = 0;
    }

    void Frame() {
        PerfabHomeMap& map = *HomeLand::Instance()->homeMap;
        // Each launch makes up for one drone that is gone, which is why launches are counted as
        // blasts. The loop ends because AddUAV() raises CountUAV().
        for (; map.projectiles.CountUAV() < monsters * kDronesPerMonster; ++blasts) LaunchDrone(map);
        game.Frame();
    }

    BenchGame game{BuildSave};
    int blasts = 0;

private:
    static void BuildSave(GlobalRole& state) {
        HireRoles(state, kCrowdRoles);
        state.JumpGameWave(4);
        // The buffs are stamped with the default fixed time, which is also the game's clock, since
        // BenchGame leaves that option alone.
        for (const std::string& name : ConfigDescription::configHome().configAD.buffADNames)
            state.AddOneBuffer(name, DriverOptions().app.fixedTime->ToTicks());
    }

    int monsters;
};

void CrowdedBattle(benchmark::State& bench) {
    Crowd crowd(static_cast<int>(bench.range(0)));
    for (auto _ : bench) crowd.Frame();
    bench.counters["blasts"] = benchmark::Counter(crowd.blasts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CrowdedBattle)
    ->Arg(kCrowdMonsters)
    ->Arg(kCrowdMonsters / 4)
    ->Iterations(600)
    ->Repetitions(7)
    ->Unit(benchmark::kMicrosecond);

/// The steps of one such frame for as many circles, all pressing toward one point.
void BareCrowdSteps(benchmark::State& bench) {
    // 9 roles, 100 monsters and 300 drones make 409 bodies.
    constexpr int kBodies = kCrowdRoles + kCrowdMonsters * (1 + kDronesPerMonster);
    b2World world({0, 0});
    b2CircleShape circle;
    circle.m_radius = 0.3f;
    Random random(1);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        definition.position = {random.Range(-7.f, 7.f), random.Range(-7.f, 7.f)};
        world.CreateBody(&definition)->CreateFixture(&circle, 1);
    }
    float due = 0;
    const auto frame = [&] {
        // Time left over after the last whole step stays in `due` for the next frame, so the
        // number of steps averages out to the same game speed.
        for (due += float{kCrowdSpeed} / Driver::kFramesPerSecond; due >= Time::kPhysicsStep;
             due -= Time::kPhysicsStep) {
            for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
                // Contacts change the velocities, so each step sets them anew. Normalize() leaves
                // a vector of almost no length as it is, so a body at the centre causes no
                // division by zero.
                b2Vec2 inwards = -body->GetPosition();
                inwards.Normalize();
                body->SetLinearVelocity(inwards);
            }
            world.Step(Time::kPhysicsStep, 8, 3);
        }
    };
    for (int i = 0; i < kSettlingFrames; ++i) frame();
    for (auto _ : bench) frame();
}
BENCHMARK(BareCrowdSteps)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// The names carry the benchmark's argument, so they must change along with kCrowdMonsters.
const CostLimit kAgainstBareSteps("CrowdedBattle/100", 4, "BareCrowdSteps");
// A quarter of the monsters makes 109 bodies instead of 409. Cost in proportion would give a ratio
// near 4 and quadratic cost one near 14, so 7 tells them apart.
const CostLimit kAgainstAQuarter("CrowdedBattle/100", 7, "CrowdedBattle/25");

/// Paints after each `play`, as wide as the argument says in pixels, and keeps the most draw calls.
void CountDrawCalls(benchmark::State& bench, const std::string& subject, BenchGame& game,
                    const std::function<void()>& play) {
    const float scale = static_cast<float>(bench.range(0)) / Screen::kWidth;
    std::size_t calls = 0;
    std::size_t quads = 0;
    for (auto _ : bench) {
        play();
        const DrawList& frame = game.Paint(scale);
        // The two maxima are kept apart and may come from different frames.
        calls = std::max(calls, frame.Batches().size());
        quads = std::max(quads, frame.Quads().size());
    }
    bench.counters["most quads"] = static_cast<double>(quads);
    FigureLimits::AtMost(fmt::format("Draw calls, {}, {} pixels wide", subject, bench.range(0)),
                         static_cast<double>(calls), 60);
}

void PaintedCrowd(benchmark::State& bench) {
    Crowd crowd(kCrowdMonsters);
    CountDrawCalls(bench, "crowded battle", crowd.game, [&] { crowd.Frame(); });
}
BENCHMARK(PaintedCrowd)->Arg(720)->Arg(1440)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// Long enough for the atlas to fill with the art of every map kind.
void PaintedLateBattle(benchmark::State& bench) {
    BenchGame game([](GlobalRole& state) { BuildLateSave(state); });
    CycleThroughMapKinds();
    CountDrawCalls(bench, "late battle", game, [&] { game.Wait(0.1); });
}
// 3000 paints at 0.1 seconds apart cover 300 seconds of play.
BENCHMARK(PaintedLateBattle)->Arg(720)->Arg(1440)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace myriad
