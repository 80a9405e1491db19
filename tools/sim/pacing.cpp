/*
 * Turns what the running game has reached into milestones, measured in seconds played. `Observe`
 * takes the seconds since its last call, moves the clock on and then compares the global state
 * with what was noted before. Purchases and evolutions are reported from outside as they happen,
 * while `EndDay` closes a day and so moves on the day number that `NoteHad` records. A milestone
 * keeps its first value.
 */
#include "sim/pacing.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "battle/map/perfab_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "foundation/text/format.h"
#include "state/global_role.h"

namespace myriad {
namespace {

template <class T>
nlohmann::ordered_json OrNull(const std::optional<T>& value) {
    // A milestone that was not reached is written as null, so the keys stay the same in every
    // result.
    return value ? nlohmann::ordered_json(*value) : nullptr;
}

}  // namespace

std::string Pacing::ToJson() const {
    return nlohmann::ordered_json{{"first_purchase_s", OrNull(first_purchase_s)},
                                  {"first_win_s", OrNull(first_win_s)},
                                  {"first_equipment_s", OrNull(first_equipment_s)},
                                  {"second_role_s", OrNull(second_role_s)},
                                  {"first_evolution_s", OrNull(first_evolution_s)},
                                  {"regain_ratio", OrNull(regain_ratio)},
                                  {"longest_wait_s", longest_wait_s},
                                  {"best_level_by_day", best_level_by_day},
                                  {"defeats", defeats},
                                  {"first_day", first_day}}
        .dump();
}

void PacingLog::Observe(double seconds) {
    played += seconds;
    // The list is empty until the first `EndDay`, which limits this to the first day. It must run
    // before `ObserveLevels` resets `waitingSince`: with a purchase at 100 s and a win seen at 160
    // s, 60 is recorded first.
    if (pacing.best_level_by_day.empty()) {
        pacing.longest_wait_s = std::max(pacing.longest_wait_s, Now() - waitingSince);
    }
    Stamp(pacing.first_equipment_s, GameState().saveAchievement().TotalEquips > 0);
    Stamp(pacing.second_role_s, GameState().listRoleData.size() > 1);
    ObserveLevels();
    ObserveMap();
}

void PacingLog::NoteLevelPurchase() {
    Stamp(pacing.first_purchase_s, true);
    NotePurchase();
}

void PacingLog::NotePurchase() { waitingSince = Now(); }

// Only the first evolution sets the mark that `ObserveLevels` measures the way back against.
void PacingLog::NoteEvolution() {
    if (pacing.first_evolution_s) return;
    pacing.first_evolution_s = Now();
    levelToRegain = bestLevel;
    levelToRegainAt = bestLevelAt;
}

// A repeated call changes nothing, as `try_emplace` keeps the first day. With two days closed, the
// number is 3.
void PacingLog::NoteHad(const std::string& thing) {
    pacing.first_day.try_emplace(thing, pacing.best_level_by_day.size() + 1);
}

void PacingLog::EndDay() {
    // Comes before the push, or the things found now would be dated one day late.
    ObserveBelongings();
    pacing.best_level_by_day.push_back(bestLevel);
}

void PacingLog::Stamp(std::optional<int>& milestone, bool isReached) const {
    if (isReached && !milestone) milestone = Now();
}

void PacingLog::ObserveLevels() {
    if (GameState().mapLevelMax() > bestLevel) {
        bestLevel = GameState().mapLevelMax();
        bestLevelAt = waitingSince = Now();
        Stamp(pacing.first_win_s, true);
    }
    // Compares the current wave, not the best one. If level 40 was first reached at 1000 s, the
    // evolution came at 1500 s and level 40 is back at 1750 s, the ratio is 250 / 1000 = 0.25.
    if (pacing.first_evolution_s && !pacing.regain_ratio && GameState().gameWave() >= levelToRegain) {
        const double again = Now() - *pacing.first_evolution_s;
        pacing.regain_ratio = std::round(100 * again / levelToRegainAt) / 100;
    }
}

void PacingLog::ObserveMap() {
    const Ref<PerfabHomeMap>& map = HomeLand::Instance()->homeMap;
    if (!map) return;
    const int defeats = HomeLand::Instance()->countDeathMap;
    // Only a rise of the counter is a new defeat. Going 0, 1, 2 adds two, a fall back to 0 adds
    // none, and the next 1 counts again.
    if (defeats > std::exchange(defeatsInARow, defeats))
        ++pacing.defeats[map->MapLevelNow % pacing.defeats.size()];
    for (const Ref<PerfabHomeLode>& monster : map->waves.listHomeHomeLode) {
        if (!monster->isBoss()) continue;
        NoteHad("boss_" + monster->GetMonsterName());
        NoteHad(Format("map_{0}", static_cast<int>(map->perfabMap->kindMap)));
    }
}

void PacingLog::ObserveBelongings() {
    GlobalRole& state = GameState();
    for (int quality = 0; quality <= kRainbowQuality; ++quality) {
        if (state.GetTotalEquipsQuality(quality) > 0) NoteHad(Format("quality_{0}", quality));
    }
    if (std::ranges::any_of(state.listRoleData, &RoleData::isGodRole)) NoteHad("god_role");
    if (state.dataSave.package.upgrademax > 0) NoteHad("merge");
    if (!state.saveGameCultivation().listCultivationPet.empty()) NoteHad("pet");
}

}  // namespace myriad
