#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "app/app.h"
#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "state/global_role.h"
#include "support/folders.h"
#include "tables/config_description.h"

namespace myriad {

using enum MonsterAvatar;
using enum RoleBodyAvatar;

/// The real map, bodies and clips, with small tables. Unless a test says otherwise a monster has 1000 hit
/// points and neither sees nor walks; a role has 100 attack and 1000 life, and its skill is never ready.
class BattleTest : public testing::Test {
protected:
    struct Placed {
        MonsterAvatar avatar;
        Vec2 place{0, 2};
    };

    static constexpr int kGod = 4;  ///< A quality grade.
    // The first level of each kind.
    static constexpr int kDesertLevel = 10, kIceLevel = 11, kFireLevel = 12, kForestLevel = 13;

    BattleTest() { Boot(1); }

    /// A new game with the tables as they are shipped, and no map yet.
    void BootShipped(std::uint64_t seed);
    /// A new game with the small tables and nobody hired.
    void Boot(std::uint64_t seed);

    static ConfigLodeItem& Kind(MonsterAvatar avatar);
    static ConfigRoleData& RoleTable() { return ConfigDescription::Instance()->homeConfig.configRoleData; }
    static ConfigMap& MapTable() { return ConfigDescription::Instance()->mapConfig.configMap; }
    static BonusTable& Bonus() { return GameState().bonus; }
    static ConfigMonsterWork Entry(MonsterAvatar avatar, int count = 1);
    /// The plan of every level.
    ConfigMonsterLevel plan;
    void AddWave(std::vector<ConfigMonsterWork> entries) { plan.monsterWave.push_back({std::move(entries)}); }

    /// Hiring resets the bonuses and every role's values, so it comes first.
    static RoleData& Hire(RoleBodyAvatar avatar, int grow = 0);

    /// Opens a level of `plan` and plays its first frame.
    void Open(std::int64_t level = 0);
    /// Starts a level, without the fly-in, that has these monsters. The roles stand in a row from the origin
    /// to the left and do nothing until `Fight`.
    void Stage(const std::vector<Placed>& monsters, std::int64_t level = 0);
    void Fight();

    static PerfabHomeMap& Map() { return *HomeLand::Instance()->homeMap; }
    static PerfabHomeRole& Role(std::size_t index = 0) { return *Map().team.listHomeHomeRole.at(index); }
    static PerfabHomeLode& Monster(std::size_t index = 0) { return *Map().waves.listHomeHomeLode.at(index); }
    static std::size_t MonsterCount() { return Map().waves.listHomeHomeLode.size(); }
    static std::int64_t Damage(const PerfabHomeLode& monster);
    static std::int64_t Damage(const PerfabHomeRole& role) { return role.life.bigHP.ToInt64(); }
    static void Kill(PerfabHomeLode& monster) { monster.AttackedHP(-monster.health.hp); }
    /// As the home screen does it.
    static void Dismiss(RoleDataPtr record);

    void Frame(float seconds = 1.f / 60) { app->Frame(seconds); }
    void Run(float seconds);
    /// Returns the seconds it took; ends the test when they run out.
    float RunUntil(const std::function<bool()>& done, float mostSeconds = 30);
    /// Until another map has opened.
    void RunToNextMap(float mostSeconds = 30);
    /// Every text that is shown, without tags.
    std::vector<std::string> Texts();

    int mapsOpened = 0;  ///< By `NewGame`.
    std::vector<std::string> toasts;

private:
    std::optional<TemporaryFolder> dataFolder;
    std::optional<App> app;
};

}  // namespace myriad
