#pragma once

#include <deque>
#include <vector>

#include "battle/map/monster_creator.h"
#include "engine/core/template.h"

namespace myriad {

class PerfabHomeLode;
class PerfabHomeMap;
struct ConfigMonsterLevel;

/// The waves of a level and the monsters that they have put on the map.
class MapWaves {
public:
    explicit MapWaves(PerfabHomeMap& map) : map(map) {}

    Template<PerfabHomeLode> perfabHomeLode;

    /// False when there is none.
    bool NextWave();
    bool HasNextWave() const;
    /// No monster is on the map or waiting to come.
    bool IsWaveCleared() const { return listHomeHomeLode.empty() && treeMonster.empty(); }

    PerfabHomeLode& AddMonster(const MonsterCreator& creator);
    bool CanCallHelp() const;
    void CallHelper(int count);

    void RemoveMonster(PerfabHomeLode& monster);
    /// A boss has fallen: all the others die with it.
    void OnEventMonsterDeath(PerfabHomeLode& boss);
    /// Ends the wave when only seeds and the dying remain.
    void OnEventMonsterRevive();

    const ConfigMonsterLevel* MonsterLevel = nullptr;
    int WaveGame = 0;  ///< The current wave, from 1.
    /// In order of creation, the dying included. Never holds an empty handle.
    std::vector<Ref<PerfabHomeLode>> listHomeHomeLode;

private:
    void AddWaveMonster(const ConfigMonsterWork& entry);
    Routine CreateMonster();
    Routine AwaitBirths();
    Vec2 BirthPlace(const MonsterCreator& creator);
    /// Lets every monster but `spared` die, and calls off those still to come.
    void ClearField(PerfabHomeLode* spared);

    PerfabHomeMap& map;
    std::deque<MonsterCreator> treeMonster;       ///< Not spawned yet; bosses first.
    std::vector<MonsterCreator> treeMonsterCall;  ///< What reinforcements are drawn from.
};

}  // namespace myriad
