/*
 * Turns the table rows of a level into monsters. NextWave() queues a wave in treeMonster;
 * CreateMonster() then spawns one entry per frame, waits for the births and opens the ship's wave.
 * A wave counts as cleared when both the queue and listHomeHomeLode are empty, so whatever empties
 * them, such as ClearField(), moves the level on.
 */
#include "battle/map/map_waves.h"

#include "battle/battle_rules.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/map/perfab_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "engine/paths/path_graph.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

constexpr std::size_t kMostMonstersForHelp = 30;
constexpr std::size_t kBossDoor = 0;

bool Appears(const ConfigMonsterWork& entry, std::int64_t level) {
    // An OpenPercent of 0 or less means that the entry comes without a draw.
    return entry.AppliesAt(level) &&
           (entry.OpenPercent <= 0 || RuleRandom().Range(0, 100) <= entry.OpenPercent);
}

bool OpensAwardPanel(MonsterAvatar avatar) {
    using enum MonsterAvatar;
    return avatar == MA_FireBoss || avatar == MA_PlantBoss || avatar == MA_DesertBoss || avatar == MA_IceBoss;
}

}  // namespace

bool MapWaves::NextWave() {
    if (!HasNextWave()) return false;
    // The index counts from 0 and is raised in passing: the first call reads monsterWave[0] and
    // leaves WaveGame at 1, the number shown.
    for (const ConfigMonsterWork& entry : MonsterLevel->monsterWave[WaveGame++].treeMonsterWork) {
        if (Appears(entry, map.MapLevelNow)) AddWaveMonster(entry);
    }
    map.RescanGraph();
    map.StartRoutine(CreateMonster());
    return true;
}

bool MapWaves::HasNextWave() const {
    return MonsterLevel != nullptr && WaveGame < std::ssize(MonsterLevel->monsterWave);
}

PerfabHomeLode& MapWaves::AddMonster(const MonsterCreator& creator) {
    PerfabHomeLode& monster = perfabHomeLode.Create(*map.contentRole);
    monster.Init(map, creator, BirthPlace(creator));
    listHomeHomeLode.emplace_back(monster);
    if (monster.isBoss()) {
        if (monster.Avatar() == MonsterAvatar::MA_DesertBoss) map.flow.LimitTime(monster.Kind().time_over);
        map.shipFire.MarkBoss(monster);
    }
    return monster;
}

bool MapWaves::CanCallHelp() const { return listHomeHomeLode.size() < kMostMonstersForHelp; }

void MapWaves::CallHelper(int count) {
    // treeMonsterCall is not emptied between waves, so helpers may come from earlier ones; bosses
    // are never in it.
    for (int i = 0; i < count && !treeMonsterCall.empty(); ++i) AddMonster(*DrawEvenly(treeMonsterCall));
}

void MapWaves::RemoveMonster(PerfabHomeLode& monster) {
    std::erase(listHomeHomeLode, &monster);
    Discard(monster.Owner());
}

void MapWaves::OnEventMonsterDeath(PerfabHomeLode& boss) {
    // Set before the others die, so that TestLoss() already sees it if one of those deaths leads
    // there.
    map.flow.isMonsterBoss = OpensAwardPanel(boss.Avatar());
    ClearField(&boss);
}

void MapWaves::OnEventMonsterRevive() {
    const auto isOut = [](const Ref<PerfabHomeLode>& monster) {
        return monster->isDeath() || monster->isSeed();
    };
    if (std::ranges::all_of(listHomeHomeLode, isOut)) ClearField(nullptr);
}

void MapWaves::AddWaveMonster(const ConfigMonsterWork& entry) {
    const std::optional<MonsterCreator> creator = MonsterCreator::For(entry, map.MapLevelNow);
    if (!creator) return;
    if (creator->configLodeItem->isBoss) {
        // Several bosses of one wave come in the reverse of their table order.
        treeMonster.push_front(*creator);
    } else {
        treeMonster.push_back(*creator);
        treeMonsterCall.push_back(*creator);
    }
}

Routine MapWaves::CreateMonster() {
    while (!treeMonster.empty()) {
        const MonsterCreator creator = std::move(treeMonster.front());
        // ClearField() can empty the queue between two frames, which ends this loop early; an
        // entry already taken off is spawned in full.
        treeMonster.pop_front();
        for (std::int64_t i = 0; i < creator.count; ++i) AddMonster(creator);
        co_await Wait::Frame();
    }
    co_await Wait::Seconds(1);
    co_await AwaitBirths();
    co_await map.shipFire.OpenWave();
}

Routine MapWaves::AwaitBirths() {
    const auto isBeingBorn = [](const Ref<PerfabHomeLode>& monster) {
        return monster && monster->isBorn() && !monster->isBoss();
    };
    // A snapshot, so helpers called later do not prolong the wait. Its handles can become empty,
    // hence the null test above.
    const std::vector<Ref<PerfabHomeLode>> monsters = listHomeHomeLode;
    while (std::ranges::any_of(monsters, isBeingBorn) || map.flow.codeShipFlying != LevelFlow::Flight::kNone)
        co_await Wait::Frame();
}

Vec2 MapWaves::BirthPlace(const MonsterCreator& creator) {
    if (creator.configMonsterWork->born_pos == enBornPos::BP_Boss)
        return map.perfabMap->PostionTeleporter(kBossDoor);
    const Rect& area = map.perfabMap->workArea;
    return map.graph->NearestWalkable(
        {RuleRandom().Range(area.x, area.Max().x), RuleRandom().Range(area.y, area.Max().y)});
}

void MapWaves::ClearField(PerfabHomeLode* spared) {
    treeMonster.clear();
    // The list is swapped out first, as a dying monster may remove itself from it. All but the
    // spared one are off the list at once and no longer hold up IsWaveCleared().
    for (const Ref<PerfabHomeLode>& monster : std::exchange(listHomeHomeLode, {})) {
        if (monster == spared) {
            listHomeHomeLode.push_back(monster);
        } else {
            monster->DoDeath();
        }
    }
}

}  // namespace myriad
