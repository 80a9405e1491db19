#include <box2d/box2d.h>

#include <ctime>

#include "app/app.h"
#include "battle/bullets/uav_control.h"
#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "cost_limit.h"
#include "engine/core/temporary_folder.h"
#include "engine/paths/path_agent.h"
#include "engine/ui/nodes.h"
#include "scenes/battle/battle_view.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kLeastSpeedUp = 200;

constexpr int kCrowdSpeed = 3;
constexpr int kCrowdRoles = 9;
constexpr int kCrowdMonsters = 100;
constexpr int kDronesPerMonster = 3;
constexpr int kSettlingFrames = 120;

/// A new game that shows nothing but the battle and never saves.
class Battle {
public:
    explicit Battle(int roles) {
        app.GetEngine().scenes.Register("Battle", [] { return FullCanvas().Add(BattleView()); });
        app.Start();
        Frame();
        GlobalRole& state = GameState();
        state.Read();
        state.lockSave = true;
        const auto& kinds = ConfigDescription::configHome().configRoleData.listRole;
        for (int i = 1; i < roles; ++i) state.AddNewRole(kinds[i % kinds.size()], 0, 0);
    }

    void Frame() { app.Frame(kFrame); }
    static PerfabHomeMap& Map() { return *HomeLand::Instance()->homeMap; }

private:
    TemporaryFolder dataFolder;
    App app{{.dataFolder = dataFolder.Path(),
             .assetsFolder = MYRIAD_ASSETS_DIR,
             .scene = "Battle",
             .fixedTime = DateTime::MinValue()}};
};

/// One of each role plays levels 20 to 23, all four map kinds, over and over. An iteration is one second of
/// play at speed 1; the argument is the visual-effects switch.
void OrdinaryBattle(benchmark::State& bench) {
    constexpr int kFirstLevel = 20;
    constexpr int kAttributeLevel = 60;
    Battle battle(4);
    GlobalRole& state = GameState();
    state.dataSave.saveSetting.openEffect = bench.range(0) != 0;
    for (const RoleDataPtr& role : state.listRoleData)
        role->saveRoleBase->power_level = role->saveRoleBase->energy_level = kAttributeLevel;
    state.Calculate();
    state.JumpGameWave(kFirstLevel);
    HomeLand::Instance()->OpenMap(false);
    HomeLand::Instance()->onResetMap.Add([&] { state.JumpGameWave(kFirstLevel + state.gameWave() % 4); });

    const std::clock_t start = std::clock();
    for (auto _ : bench) {
        for (int i = 0; i < 60; ++i) battle.Frame();
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double speedUp = static_cast<double>(bench.iterations()) / seconds;
    bench.counters["x real time"] = speedUp;
    if (speedUp < kLeastSpeedUp)
        bench.SkipWithError("the battle is less than 200 times faster than real time");
}
BENCHMARK(OrdinaryBattle)->Arg(1)->Arg(0)->Iterations(1200)->Unit(benchmark::kMicrosecond);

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

/// Nobody can die, and every drone that explodes is replaced.
void CrowdedBattle(benchmark::State& bench) {
    const auto monsters = static_cast<int>(bench.range(0));
    const BigInteger endless = 1'000'000'000'000;
    Battle battle(kCrowdRoles);
    for (const RoleDataPtr& role : GameState().listRoleData) role->energy = endless;
    ConfigDescription::Instance()->mapConfig.configMap.configMapFireData.treesMonsterLevel[0].monsterWave = {
        {{{.name = "小石头", .count = monsters, .wave_hp_percent = endless}}}};
    GameState().JumpGameWave(4);
    HomeLand::Instance()->OpenMap(false);
    Time::SetScale(kCrowdSpeed);
    for (int i = 0; i < kSettlingFrames; ++i) battle.Frame();

    PerfabHomeMap& map = Battle::Map();
    int launched = 0;
    const auto frame = [&] {
        for (; map.projectiles.CountUAV() < monsters * kDronesPerMonster; ++launched) LaunchDrone(map);
        battle.Frame();
    };
    for (int i = 0; i < kSettlingFrames; ++i) frame();
    launched = 0;
    for (auto _ : bench) frame();
    bench.counters["blasts"] = benchmark::Counter(launched, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CrowdedBattle)
    ->Arg(kCrowdMonsters)
    ->Arg(kCrowdMonsters / 4)
    ->Iterations(600)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

/// The steps of one such frame for as many circles, all pressing toward one point.
void BareCrowdSteps(benchmark::State& bench) {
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
        for (due += kFrame * kCrowdSpeed; due >= Time::kPhysicsStep; due -= Time::kPhysicsStep) {
            for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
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

const CostLimit kAgainstBareSteps("CrowdedBattle/100", 4, "BareCrowdSteps");
const CostLimit kAgainstAQuarter("CrowdedBattle/100", 7, "CrowdedBattle/25");

}  // namespace
}  // namespace myriad
