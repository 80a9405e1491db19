#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/attribute_curve.h"
#include "tables/name_index.h"
#include "tables/table_rows.h"

namespace myriad {

/// Game-wide tuning. An offline tick is `moneyOfflineTime` seconds spent away.
struct ConfigGame {
    std::int64_t levelEvolution = 1;         ///< Levels per step of the evolution points.
    int moneyOffline = 1;                    ///< Divides the offline money.
    int moneyOfflineTime = 60;               ///< Seconds.
    std::int64_t scoreOfflineTick = 10;      ///< Offline ticks that pay one boss's essence.
    std::int64_t evolutionOfflineTick = 10;  ///< Divides the offline evolution points.
    int moneyOfflineTimeMax = 10800;         ///< Longest absence paid, in seconds.
    int doubleAD = 3;                        ///< A video multiplies the offline money by this.
    int percentDropWeapon = 2;               ///< A video multiplies the offline equipment by this.
    std::int64_t countQuickGameTimes = 1;    ///< The roles' advantage in offline battles.
    bool isTestAPK = false;                  ///< Nothing is saved, and rewards need no video.
    float timeAutoAttack = 5;                ///< Seconds between the ship's automatic shots.
};

/// A saved role's `kind` is this plus 1.
enum class RoleBodyAvatar { RBA_brave, RBA_flower, RBA_robot, RBA_hunter };

/// One role kind.
struct ConfigRoleBase {
    /// Speed of the attack animation at one attack a second, by avatar.
    static constexpr std::array<float, 6> speed_base_role = {2, 1, 1, 1, 1, 1};

    std::string name;       ///< Key.
    std::string nickname;   ///< Shown to the player.
    std::string head;       ///< Sprite.
    std::string icon_show;  ///< Full-length sprite.
    RoleBodyAvatar avatar = RoleBodyAvatar::RBA_brave;
    float distance_attacked = 1;           ///< Reach in world units.
    int valueBaseSpeed = 0;                ///< World units a second, per 10000.
    float speedAttack = 0;                 ///< Seconds per attack.
    ConfigRangeMinMax AttackSpeedRange;    ///< Milliseconds added to `speedAttack`, drawn per role.
    ConfigRangeMinMax DoublePercentRange;  ///< Critical chance per 10000, drawn per role.
    ConfigRangeMinMax DoubleValueRange;    ///< Critical damage per 10000, drawn per role.
    ConfigAttributePower configAttributePower;
    ConfigAttributePower configAttributeEnergy;
    ConfigAttributeQuality configAttributeQuality;
    std::string buffer_flower;        ///< The buff that a flower's bullets apply.
    std::vector<std::string> skills;  ///< Rows of `ConfigRoleSkill`.
};

struct ConfigBulletFlower {
    float speed = 1;
    float distance = 2;  ///< How far a bullet looks for monsters to split to.
    int divide = 3;      ///< Most split bullets.
};

// Times are seconds, distances world units and rates per 10000. `GetPowerAddGod` takes the number of
// god roles of the kind: none gives 0 (or null), and the last row serves every count beyond the table.

struct ConfigFlowerSkill {
    float time = 10;                          ///< Cool-down of the heal.
    std::int64_t percent = 50;                ///< Share of the flower's life or attack that it heals.
    bool isEnergyBase = true;                 ///< Life, rather than attack.
    std::vector<std::int64_t> power_add_god;  ///< Factor of a god flower's heal.
    float timeLockWait = 5;                   ///< Cool-down of a god flower's binding.
    float timeLock = 0.5f;                    ///< How long a binding holds.

    std::int64_t GetPowerAddGod(std::int64_t gods) const;
};

struct ConfigBraveSkill {
    std::vector<int> power_percent = {5000, 5000, 5000};  ///< Damage of each strike of the combo.
    float time_cd = 60;
    float time = 3;                           ///< How long the blessing lasts.
    std::int64_t percent = 10000;             ///< Attack speed that the blessing adds.
    std::vector<std::int64_t> power_add_god;  ///< Factor of a god brave's damage, by stack.
    float reset_time_god = 1;                 ///< The stacks go after this long without a strike.

    std::int64_t GetPowerAddGod(std::int64_t gods) const;
};

struct ConfigRobotSkill {
    float time_cd = 10;
    float distance = 5;                       ///< Reach of the pull.
    int power = 10000;                        ///< Damage of the pull.
    int shield = 90;                          ///< Damage that a robot takes, per 100.
    int robotShield = 0;                      ///< Its shield as a share of its life.
    std::vector<std::int64_t> power_add_god;  ///< Share of a hit that god robots take over.

    std::int64_t GetPowerAddGod(std::int64_t gods) const;
};

struct ConfigHunterRotGod {
    int count = 0;           ///< Extra drones per call.
    std::int64_t power = 0;  ///< Factor of their damage.
};

struct ConfigHunterSkill {
    float speed_bullet = 10;
    float radius_bullet = 1;
    float cd_skill = 2;
    int call_helpers_count = 2;  ///< Drones per call.
    int max_helpers = 100;       ///< Most drones per hunter.
    float speed_UAV = 5;
    float radius_UAV = 2;                ///< Radius of a drone's blast.
    std::int64_t power_percent = 10000;  ///< Its damage as a share of the hunter's attack.
    std::vector<ConfigHunterRotGod> power_add_god;

    const ConfigHunterRotGod* GetPowerAddGod(std::int64_t gods) const;
};

/// The team: its kinds, limits and skills, and the mother ship's gun.
struct ConfigRoleData {
    static constexpr int MaxRoleCount = 9;

    std::string defaultRoleName;
    std::vector<ConfigRoleBase> listRole;
    int initRoleCount = 2;          ///< Team places at the start.
    int power_level_max = 0;        ///< Highest power and stamina level.
    int count_package = 0;          ///< Package places at the start.
    std::int64_t moneyHire = 0;     ///< Essence for the day's first search for candidates.
    std::int64_t moneyHireAdd = 0;  ///< Added by each search.
    std::int64_t moneyHireMax = 0;  ///< Highest price; 0 for no limit.
    ConfigBulletFlower configBulletFlower;
    ConfigFlowerSkill configFlowerSkill;
    ConfigBraveSkill configBraveSkill;
    ConfigRobotSkill configRobotSkill;
    ConfigHunterSkill configHunterSkill;
    float home_bullet_speed = 5;
    float home_bullet_radius = 1;
    int home_bullet_count = 1;        ///< Most ship bullets in the air.
    double home_bullet_power = 0.01;  ///< Times the roles' mean attack.

    /// The kind of that name, else the first. `listRole` must not be empty.
    const ConfigRoleBase& RoleBaseForName(std::string_view name) const;
    /// The kind whose avatar is `kind` - 1, else the default kind.
    const ConfigRoleBase& RoleBaseForKind(int kind) const;
};

enum class emRoleSkill {
    RS_Brave_Skill1,
    RS_Brave_Skill2,
    RS_Flower_Skill1,
    RS_Flower_Skill2,
    RS_Robot_Skill1,
    RS_Robot_Skill2,
    RS_Hunter_Skill1,
    RS_Hunter_Skill2,
};

/// What the player reads about a skill.
struct ConfigSkill {
    std::string name;
    std::string info;
    std::string icon;
    emRoleSkill kind = emRoleSkill::RS_Brave_Skill1;
};

struct ConfigRoleSkill {
    std::vector<ConfigSkill> trees;
    NameIndex<ConfigSkill> mapSkills;

    const ConfigSkill* find(std::string_view name) const { return mapSkills.Find(name); }
};

/// The slow is put on monsters in battle; the others are the player's timed buffs.
enum class emBuffKind {
    BF_SLOW = 1,
    BF_MoneyX,
    BF_Drop_Percent_X,
    BF_Attack__X,
    BF_Speed_Monster,
    BF_Speed_Player,
};

struct ConfigBufferItem {
    std::string name;
    std::string icon;
    std::string info;
    emBuffKind kind = emBuffKind::BF_SLOW;
    int value_int = 0;            ///< A timed buff's factor; the slow's strength per 100.
    float time = 0;               ///< Seconds that the slow lasts.
    int code = 0;                 ///< Seconds that a timed buff lasts; the slow's look.
    bool isShowHome = false;      ///< Listed in the home screen's buff bar.
    bool isParticelHome = false;  ///< Lights the home screen's buff effect.
};

struct ConfigBuffer {
    std::vector<ConfigBufferItem> trees;
    NameIndex<ConfigBufferItem> mapBuffers;

    const ConfigBufferItem* find(std::string_view name) const { return mapBuffers.Find(name); }
};

/// The two daily subsidy boards. Counts are claims a day; "score" is essence.
struct ConfigSignBoard {
    int valueMoney = 0;  ///< Times the team's power, times a draw of one of the ranges.
    int freeCountMoney = 0;
    int adCountMoney = 0;
    ConfigRangeMinMax rangeMoneyFree;
    ConfigRangeMinMax rangeMoneyAD;
    std::string moneyDesc;
    int valueScoreFree = 0;
    int freeCountScore = 0;
    int valueScoreAD = 0;  ///< The first video claim; each later one adds `valueScoreADAdd`.
    int valueScoreADMax = 0;
    int valueScoreADAdd = 0;
    int adCountScore = 0;
    std::string scoreDesc;
};

struct ConfigAD {
    std::int64_t homeADCount = 100;        ///< Buff videos a day.
    std::int64_t freeADCount = 30;         ///< After this many videos in a day, rewards need none.
    std::vector<std::string> buffADNames;  ///< The buffs that the home screen's video grants.
    ConfigSignBoard configSignBoard;
};

/// home.json
struct DescriptionHomeConfig {
    ConfigGame configGame;
    ConfigRoleData configRoleData;
    ConfigAD configAD;
    ConfigBuffer configBuffer;
    ConfigRoleSkill configRoleSkill;

    void init();
};

}  // namespace myriad
