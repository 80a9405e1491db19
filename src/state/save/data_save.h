#pragma once

#include "state/save/save_achievement.h"
#include "state/save/save_buffers.h"
#include "state/save/save_collection.h"
#include "state/save/save_evolution.h"
#include "state/save/save_game_cultivation.h"
#include "state/save/save_game_explore.h"
#include "state/save/save_game_role.h"
#include "state/save/save_gift_pack.h"
#include "state/save/save_mission.h"
#include "state/save/save_new_role.h"
#include "state/save/save_offline_offer.h"
#include "state/save/save_setting.h"
#include "state/save/save_zone.h"

// A field is saved only when save_fields.h lists it. Records that screens or runtime records hold on to
// are shared; after a load no list holds a null.

namespace myriad {

/// The build number that saves are stamped with. A save with a higher one is not opened.
inline constexpr std::int64_t kVersionBuild = 138;

struct SaveGameBase {
    BigInteger score;  ///< Essence.
    BigInteger money;
    BigInteger evolution;
    BigInteger evolutionOffline;        ///< Earned offline; the next evolution banks it.
    BigInteger secondsMoney = 1;        ///< The largest money reward of an ordinary kill.
    std::int64_t secondsScore = 0;      ///< The largest essence reward of a kill.
    std::int64_t secondsEvolution = 0;  ///< The best evolution value of a won level.
    std::int64_t gameWave = 0;          ///< The current level, counted from 0.
    std::int64_t sign = 0;              ///< The sign-in streak.
    std::int64_t signMax = 0;           ///< The sign-in value that the reward multipliers read.
    Ticks time_sign = 0;
};

/// The level in play, and what the current attempt has earned.
struct LoadSave {
    std::int64_t lastWave = -1;
    std::int64_t gameCount = 0;  ///< Attempts.
    BigInteger money;
    BigInteger score;

    void Clear() { *this = {}; }
    void Again() { *this = {.lastWave = lastWave, .gameCount = gameCount + 1}; }
};

struct SaveSimGame {
    SaveGameExplore saveGameExplore;
    SaveGameCultivation saveGameCultivation;
};

struct SaveAwardItem {
    std::string key;
    int count = 0;
};

/// Part of the file format only: no rule adds to it.
struct SaveAward {
    std::vector<SaveAwardItem> listAwards;
};

/// Today's claims on the two subsidy boards.
struct SaveSignBoard {
    int lookCountMoney = 0;
    int lookCountScore = 0;

    void InitNewDay() { *this = {}; }
};

struct SaveAutoFly {
    std::int64_t autoFly = 0;  ///< The level at which the game evolves by itself; 0 is off.
    int speed = 0;             ///< The chosen game speed above 1, kept while the speed buff lasts.
};

/// The root of all that the game keeps between starts.
struct DataSave {
    std::int64_t version = kVersionBuild;
    Ticks time = 0;  ///< The last moment played with a network time; offline time counts from here.
    std::string userid;
    bool isOpenGiftCode = false;
    SaveGameBase saveGameBase;
    SaveGameRole saveGameRole;
    SaveGameRolePackage package;
    LoadSave loadSave;
    SaveNewRole saveNewRole;
    SaveSetting saveSetting;
    SaveAchievement saveAchievement;
    SaveSimGame saveSimGame;
    SaveEvolution saveEvolution;
    SaveAward saveAward;
    SaveBuffers saveBuffers;
    SaveGiftPack saveGiftPack;
    SaveSignBoard saveSignBoard;
    SaveCollection saveCollection;
    SaveHeadhunter saveHeadhunter;
    SaveMission saveMission;
    SaveAutoFly saveAutoFly;
    /// While a clock ran behind `time`, where it stood; 0 when none did. A second start that finds the clock
    /// behind `time` again, but not behind this, shows that `time` was set ahead by a wrong answer.
    Ticks timeBehind = 0;
    SaveOfflineOffer offlineOffer;  ///< Offered and not yet answered.
    /// The computer's own clock at `time`, in the same zone; 0 in a save older than it. It bounds what a
    /// lone time server pays for the next absence.
    Ticks timeDevice = 0;
    SaveZone zone;  ///< In which every local time of the save is written.
    /// `time` was taken from a clock that a lone server had set, so that servers that agree at the next start
    /// cannot tell from it how long the player was away.
    bool isTimeLone = false;

    /// Parses the tree's JSON; logs the reason and gives nothing when that fails.
    static std::optional<DataSave> ReadString(std::string_view json);
    std::string ToJson() const;

    /// Starts a new run without money, at `startMap` or the chosen map kind just below it.
    void InitEvolution(std::int64_t startMap);
    /// Gives a save without a user id a random one.
    void CheckUserID();
    void InitNewDay() { saveSignBoard.InitNewDay(); }
    /// The computer's zone at the clock's moment is `offset` seconds east of UTC: every local time of the
    /// save moves with it, so that each names the same instant. `now` is the clock in that zone.
    void FollowZone(std::int64_t offset, DateTime now);
    /// Brings back to `now` the day of every daily rule that a clock ahead counted on a date after `after`.
    void HealDaysAhead(DateTime now, DateTime after);
    /// Tops the headhunter's offers up to `count`, with candidates of the star level `maxLevel`.
    void RandNewCandidate(std::int64_t count, int maxLevel);
    static void RandCandidateData(SaveNewRoleOne& offer, int level);
};

}  // namespace myriad
