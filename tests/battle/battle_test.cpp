/*
 * Builds the small world that the battle tests share and drives it frame by frame. Boot starts a
 * game in its own temporary folder, overwrites the loaded tables with small ones and removes the
 * captain. A test then hires roles and changes tables or bonuses before Stage or Open, because
 * both hand the current plan to the map tables and open a map. From there Frame moves the game on,
 * and Run and RunUntil repeat it until a span or a condition ends.
 */
#include "battle/battle_test.h"

#include "engine/paths/path_agent.h"
#include "engine/ui/nodes.h"
#include "engine/ui/text.h"
#include "scenes/battle/battle_view.h"

namespace myriad {
namespace {

// In seconds, far beyond the length of a test, so that whatever is timed with it does not come
// due.
constexpr float kNever = 1e6f;

class Host final : public StateHost {
public:
    explicit Host(std::vector<std::string>& toasts) : toasts(toasts) {}
    void PopText(const std::string& text) override { toasts.push_back(text); }
    void PostRoleAttribute() override { HomeLand::Instance()->PostRoleAttribute(); }

private:
    // Belongs to the fixture and must outlive this host.
    std::vector<std::string>& toasts;
};

std::string NameOf(MonsterAvatar avatar) { return "monster" + std::to_string(static_cast<int>(avatar)); }

// The rows differ in name and avatar alone, so a test states just what it changes. The derived
// name is what Kind and Entry use to refer to the row.
ConfigLodeItem Dummy(MonsterAvatar avatar) {
    return {.name = NameOf(avatar),
            .avatar = avatar,
            .hp = 1000,
            .power = 10,
            .time_rate_attacked = 1,
            .distance_attacked = 1500,
            .eye_radius = 0,
            .timeFireBossUltimate = kNever,
            .iceBossSkillTime = kNever};
}

void UseSmallTables(ConfigDescription& tables) {
    ConfigLodeData& monsters = tables.mapConfig.configLodeData;
    monsters.BossLodeTrees = {Dummy(MA_FireBoss), Dummy(MA_PlantBoss), Dummy(MA_DesertBoss),
                              Dummy(MA_IceBoss)};
    monsters.lodeTrees = {Dummy(MA_Tree), Dummy(MA_Stone), Dummy(MA_StoneX), Dummy(MA_BombSpider)};

    ConfigMap& maps = tables.mapConfig.configMap;
    maps.configMapFireData = {.value = 7, .value_add = 10, .time_step = 2, .time_step_add = 0.25f};
    maps.configMapForestData = {.percent = 10000};
    maps.configMapDesertData = {.percent = 10000, .percent_max = 10000};
    maps.configMapIceData = {.percent = 10000, .value = 5000, .value_add = 0};

    ConfigRoleData& roles = tables.homeConfig.configRoleData;
    roles.configBulletFlower = {.speed = 8, .distance = 2, .divide = 0};
    roles.configFlowerSkill = {.time = kNever, .percent = 1000, .power_add_god = {20000}, .timeLock = 2};
    roles.configBraveSkill = {
        .power_percent = {5000, 7000, 10000}, .time_cd = kNever, .power_add_god = {20000}};
    roles.configRobotSkill = {.time_cd = kNever, .distance = 3, .shield = 100, .power_add_god = {5000}};
    roles.configHunterSkill = {.radius_bullet = 0.6f, .cd_skill = kNever, .radius_UAV = 1.5f};
    roles.home_bullet_power = 0.5;
    roles.home_bullet_radius = 1;
    roles.home_bullet_count = 3;
    roles.home_bullet_speed = 5;
    for (ConfigRoleBase& kind : roles.listRole) {
        // The flower and the hunter strike from 4 units away, while the others must come within
        // 1.2.
        const bool shoots = kind.avatar == RBA_flower || kind.avatar == RBA_hunter;
        kind.distance_attacked = shoots ? 4 : 1.2f;
        kind.speedAttack = 1;
        kind.AttackSpeedRange = {};
        kind.valueBaseSpeed = 25000;
        kind.buffer_flower = "slow";
    }
    // The name must match the buffer_flower given to the roles above.
    tables.homeConfig.configBuffer.trees.push_back({.name = "slow", .value_int = 100, .time = 1, .code = 1});
    // Runs last, once the tables hold their new rows.
    tables.init();
}

}  // namespace

void BattleTest::BootShipped(std::uint64_t seed) {
    // The old app goes before its folder is replaced, so that no running app loses its data.
    app.reset();
    dataFolder.emplace();
    app.emplace(AppOptions{.dataFolder = dataFolder->Path(),
                           .assetsFolder = BuildFolder() / "assets",
                           .seed = seed,
                           .scene = "Battle",
                           .fixedTime = DateTime::MinValue()});
    app->GetEngine().scenes.Register("Battle", [] { return FullCanvas().Add(BattleView()); });
    app->Start();
    Frame();
    GameState().Read();
    // Toasts are collected from here on. A second boot in one test clears neither them nor
    // mapsOpened.
    GameState().SetHost(std::make_unique<Host>(toasts));
    HomeLand::Instance()->onResetMap.Add([this] { ++mapsOpened; });
}

void BattleTest::Boot(std::uint64_t seed) {
    BootShipped(seed);
    UseSmallTables(*ConfigDescription::Instance());
    GameState().DeleteRole(GameState().Captain());
}

// Finds the row by name and sheds its const, so that a test can change it in place before the map
// opens.
ConfigLodeItem& BattleTest::Kind(MonsterAvatar avatar) {
    return const_cast<ConfigLodeItem&>(*ConfigDescription::configMap().configLodeData.find(NameOf(avatar)));
}

ConfigMonsterWork BattleTest::Entry(MonsterAvatar avatar, int count) {
    return {.name = NameOf(avatar), .count = count, .money = 10};
}

RoleData& BattleTest::Hire(RoleBodyAvatar avatar, int grow) {
    RoleData& hired =
        *GameState().AddNewRole(RoleTable().RoleBaseForKind(static_cast<int>(avatar) + 1), 0, grow);
    for (const RoleDataPtr& record : GameState().listRoleData) {
        record->power = 100;
        record->energy = 1000;
        record->DoublePercent = 0;
    }
    return hired;
}

void BattleTest::Open(std::int64_t level) {
    ConfigMap& maps = MapTable();
    // The four kinds of map share this one plan, so a level picks the kind of map but not the
    // plan.
    maps.configMapFireData.treesMonsterLevel = maps.configMapForestData.treesMonsterLevel =
        maps.configMapDesertData.treesMonsterLevel = maps.configMapIceData.treesMonsterLevel = {plan};
    GameState().JumpGameWave(level);
    HomeLand::Instance()->OpenMap(false);
    Frame();
}

void BattleTest::Stage(const std::vector<Placed>& monsters, std::int64_t level) {
    HomeLand::Instance()->CloseMap();
    // One empty wave replaces whatever an earlier stage left, and the loop below fills it through
    // index 0.
    plan.monsterWave = {{}};
    for (const Placed& monster : monsters)
        plan.monsterWave[0].treeMonsterWork.push_back(Entry(monster.avatar));
    GameState().dataSave.loadSave.lastWave = level;
    Open(level);
    // Since x drops before use, the first role stands at 0, the second at -1 and the third at -2.
    for (float x = 1; const Ref<PerfabHomeRole>& role : Map().team.listHomeHomeRole) {
        role->SetEnabled(false);
        role->DoStand();
        role->targetMonster = nullptr;
        role->aiPath->isStopped = true;
        role->rigidbody2D->SetPosition({--x, 0});
    }
    // Monsters do not all exist when the map opens, and placing them by index needs the full list.
    RunUntil([&] { return MonsterCount() == monsters.size(); });
    // Bosses come first on the map too.
    std::vector<Placed> ordered = monsters;
    std::ranges::stable_partition(ordered, [](const Placed& monster) { return Kind(monster.avatar).isBoss; });
    // Given a stone, a boss and a stone, Monster(0) is the boss and gets the boss's place, while
    // the stones keep their order as 1 and 2.
    for (std::size_t i = 0; i < ordered.size(); ++i) Monster(i).rigidbody2D->SetPosition(ordered[i].place);
    // Comes after the moves, so that the path graph matches the new places.
    Map().RescanGraph();
}

void BattleTest::Fight() {
    for (const Ref<PerfabHomeRole>& role : Map().team.listHomeHomeRole) role->SetEnabled(true);
}

std::int64_t BattleTest::Damage(const PerfabHomeLode& monster) {
    return (monster.health.hp_max - monster.health.hp).ToInt64();
}

// The record is held by value because a caller may pass an element of the very list that
// DeleteRole shortens.
void BattleTest::Dismiss(RoleDataPtr record) {
    GameState().DeleteRole(record);
    if (record->perfabHomeRole) record->perfabHomeRole->Owner().Destroy();
    HomeLand::Instance()->UpdateRoleList();
}

void BattleTest::Run(float seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Frame();
}

float BattleTest::RunUntil(const std::function<bool()>& done, float mostSeconds) {
    const double start = Time::RealNow();
    // The condition is tested before the first frame and ahead of the time limit, so one that
    // already holds returns 0 and one met in the last frame still counts.
    for (; !done(); Frame()) {
        if (Time::RealNow() - start > mostSeconds) throw std::runtime_error("waited in vain");
    }
    return static_cast<float>(Time::RealNow() - start);
}

void BattleTest::RunToNextMap(float mostSeconds) {
    // The count is taken at the call, so maps opened earlier do not end the wait.
    RunUntil([this, before = mapsOpened] { return mapsOpened != before; }, mostSeconds);
    Frame();
}

std::vector<std::string> BattleTest::Texts() {
    std::vector<std::string> texts;
    for (const Text* text : app->GetEngine().scenes.Root().FindAll<Text>()) {
        if (text->IsEnabled()) texts.push_back(text->Plain());
    }
    return texts;
}

}  // namespace myriad
