#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "tables/monster_avatar.h"
#include "tables/name_index.h"
#include "tables/table_rows.h"

namespace myriad {

/// One further life of a boss.
struct ConfigLodeRevive {
    std::int64_t hp_percent = 0;     ///< Of the first life's hit points, per 10000.
    std::int64_t power_percent = 0;  ///< Of the first life's attack, per 10000.
    float power_speed = 0;           ///< Divides the attack interval.
};

/// One monster kind. Times are seconds, and distances world units unless noted.
struct ConfigLodeItem {
    std::string name;  ///< Key, also shown to the player.
    MonsterAvatar avatar = MonsterAvatar::MA_Tree;
    std::int64_t hp = 0;  ///< Added to the wave entry's hit points.
    int power = 0;        ///< Added to the wave entry's attack.
    float time_rate_attacked = 0;
    int speed_move = 0;         ///< Thousandths of a unit a second.
    int distance_attacked = 0;  ///< Reach, in thousandths of a unit.
    float scaleBody = 1;
    float eye_radius = 2;
    bool isAOE = false;
    float radiusAOE = 0;
    int drop_percent = 0;        ///< Chance of equipment, per 10000.
    int hp_restore_percent = 0;  ///< Healed every `hp_restore_time`, per 10000.
    float hp_restore_time = 0;
    bool isNotOnHit = false;    ///< Neither flinches nor can be slowed.
    bool isHitColor = true;     ///< Flashes when hit.
    bool isAngerColor = false;  ///< Turns red when it revives.
    bool isBornAnimator = false;
    bool lockDir = false;  ///< Never turns round.
    int dizzyPercent = 0;  ///< Chance to stun, per 100.
    RangeFloatMinMax timeDizzyRange;
    std::vector<ConfigLodeRevive> revives;
    float speedBullet = 10;           ///< The tree's shot.
    float timeFireBossUltimate = 10;  ///< Between two rains of fire.
    int countFireBossUltimate = 3;
    float radiusFireBossUltimate = 2;
    float flickerSpeed = 1;      ///< The bomb spider's animation speed while it blinks.
    int flickerCount = 3;        ///< Its blinks before the blast.
    int callHelperCount = 2;     ///< Monsters that the desert boss calls per attack.
    float time_over = 60;        ///< The desert boss must fall within this time.
    float iceBossSkillTime = 5;  ///< Between two triple strikes.

    bool isBoss = false;  ///< Set by `init`.
};

struct ConfigLodeData {
    std::vector<ConfigLodeItem> BossLodeTrees;
    std::vector<ConfigLodeItem> lodeTrees;
    int hpMotherShip = 10;
    NameIndex<ConfigLodeItem> mapMonster;

    void init();
    const ConfigLodeItem* find(std::string_view name) const { return mapMonster.Find(name); }
};

enum class enBornPos { BP_Boss, BP_Left, BP_Center, BP_Right };

/// The monsters of one kind in one wave. "Score" is essence.
struct ConfigMonsterWork {
    std::string name;
    enBornPos born_pos = enBornPos::BP_Center;
    std::int64_t mapLevel = 0;     ///< First level with this entry.
    std::int64_t mapLevelOut = 0;  ///< First level without it; 0 for never.
    int OpenPercent = 0;           ///< Chance that it appears, per 100; 0 for always.
    std::int64_t count = 0;
    std::int64_t countMax = 0;
    double countLevel = 0;          ///< Extra monsters per level.
    BigInteger wave_hp_percent;     ///< Hit points per level.
    BigInteger wave_power_percent;  ///< Attack per level.
    std::int64_t money = 0;
    BigInteger moneyLevel;  ///< Extra money per level.
    std::int64_t score = 0;
    double scoreLevel = 0;           ///< Extra essence per level.
    std::int64_t scoreLimitMax = 0;  ///< 0 for no limit.

    bool AppliesAt(std::int64_t level) const {
        return (mapLevel <= 0 || level >= mapLevel) && (mapLevelOut <= 0 || level < mapLevelOut);
    }
    std::int64_t ValueCount(std::int64_t level) const;
    // Per monster: linear up to level 30000, with a leap every 2000 levels after it.
    BigInteger ValueHP(std::int64_t level) const;
    BigInteger ValueAttack(std::int64_t level) const;
    BigInteger ValueMoney(std::int64_t level) const;
};

struct ConfigMonsterWave {
    std::vector<ConfigMonsterWork> treeMonsterWork;
    std::int64_t totalScene = 10;
    std::int64_t totalSceneMax = 20;
    double totalSceneLevel = 0.1;

    /// How many monsters the map has room for at a level.
    std::int64_t GameTotalScene(std::int64_t mapLevel) const;
};

/// The plan of every level of one map kind.
struct ConfigMonsterLevel {
    std::vector<ConfigMonsterWave> monsterWave;
    int PetUpgradChipsPercnet = 0;                 ///< An ordinary monster's chance of a fragment, per 10000.
    int PetUpgradXChipsPercnet = 0;                ///< A boss's chance of a big fragment, per 10000.
    int dropPetLevel = 10;                         ///< Bosses drop eggs only above this level.
    std::vector<ConfigStringOrderValue> listPets;  ///< An empty name stands for no egg.

    const ConfigStringOrderValue* RandomPet() const;
    /// The same draw with every egg at twice its weight.
    const ConfigStringOrderValue* RandomPetX2() const;
};

enum class emKindMap { KM_None, KM_Fire, KM_Forest, KM_Desert, KM_Ice };

// The effects of the map kinds. Each `_add` is a step per level, and rates are per 10000.

/// Burns every role for `value` every `time_step` seconds; the interval shrinks.
struct ConfigMapFireData {
    std::int64_t value = 1;
    std::int64_t value_add = 1;
    float time_step = 10;
    float time_step_add = 0.1f;
    std::vector<ConfigMonsterLevel> treesMonsterLevel;
};

/// A monster killed in one blow may come back.
struct ConfigMapForestData {
    int percent = 1;
    int percent_add = 1;
    std::vector<ConfigMonsterLevel> treesMonsterLevel;
};

/// Monsters may dodge.
struct ConfigMapDesertData {
    int percent = 100;
    int percent_add = 10;
    int percent_max = 5000;
    std::vector<ConfigMonsterLevel> treesMonsterLevel;
};

/// A monster's strike may be `value` stronger.
struct ConfigMapIceData {
    int percent = 10000;
    int percent_add = 1;
    std::int64_t value = 10000;
    std::int64_t value_add = 1;
    std::int64_t value_max = 10'000'000'000;
    std::vector<ConfigMonsterLevel> treesMonsterLevel;
};

struct ConfigMap {
    ConfigMapFireData configMapFireData;
    ConfigMapForestData configMapForestData;
    ConfigMapDesertData configMapDesertData;
    ConfigMapIceData configMapIceData;

    /// Levels take turns through fire, forest, desert and ice. Null for a negative level.
    const ConfigMonsterLevel* FindMonsterLevel(std::int64_t level) const;
};

/// map.json
struct DescriptionMapConfig {
    ConfigLodeData configLodeData;
    ConfigMap configMap;

    void init() { configLodeData.init(); }
};

}  // namespace myriad
