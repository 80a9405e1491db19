/*
 * Moves the player through waves and turns them into evolution currency when a run is restarted.
 * CalculateEvolution works out the pending amount in evolutionNow, and InitEvolution pays it,
 * resets the run and recalculates. The rest looks up or creates the role and home nodes, whose
 * records are shared with the save.
 */
#include "state/global_role.h"

#include "foundation/numbers/arithmetic.h"
#include "foundation/numbers/big_integer_extends.h"
#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

template <class Node>
std::shared_ptr<Node> FindOrCreate(std::map<std::string, std::shared_ptr<Node>>& nodes,
                                   std::vector<std::shared_ptr<SaveEvolutionNode>>& saved,
                                   const std::string& name) {
    if (auto known = ValueOrDefault(nodes, name)) return known;
    auto node = std::make_shared<Node>(std::make_shared<SaveEvolutionNode>(SaveEvolutionNode{.name = name}));
    // Checked before anything is stored, so a name without a table row leaves both the save and
    // the map untouched.
    if (!node->config()) return nullptr;
    // The save and the node hold the same record, so changes to it through either are seen by
    // both.
    saved.push_back(node->save);
    return nodes[name] = node;
}

}  // namespace

std::int64_t GlobalRole::NextGameWave(std::int64_t nextWave) {
    // A jump may reach the best wave but passes it by one wave at most. From wave 95 with a best
    // of 100, asking for 10 moves 5; at wave 100, asking for 3 moves 1. The step really taken is
    // returned.
    const std::int64_t toBest = mapLevelMax() - gameWave();
    if (nextWave > toBest) nextWave = std::max<std::int64_t>(1, toBest);
    JumpGameWave(gameWave() + nextWave);
    return nextWave;
}

void GlobalRole::JumpGameWave(std::int64_t lv) {
    dataSave.saveGameBase.gameWave = lv;
    dataSave.saveAchievement.mapLevelMaxA = std::max(mapLevelMax(), lv);
}

std::int64_t GlobalRole::GetJumpMap() const {
    // Jumps from roles count at all times, those from collection cards only while isJump is set.
    return bonus.jumpMap + (dataSave.saveCollection.isJump ? bonus.nCollectionJump : 0);
}

void GlobalRole::CalculateEvolution(bool pass) {
    evolutionNow = 0;
    if (gameWave() <= 0) return;
    const std::int64_t levelsPerStep = ConfigDescription::configHome().configGame.levelEvolution;
    // Whole steps only: wave 250 with 100 levels per step gives 2. The lower bound of 1 guards
    // against dividing by zero.
    const std::int64_t steps = gameWave() / std::max<std::int64_t>(levelsPerStep, 1);
    const int intensity = std::max(bonus.nEvolutionGameIntensity, 1);
    evolutionNow = BigIntegerExtends::SumRang(steps) * intensity;
    if (pass) {
        // The best rate is kept, so a weaker pass does not lower it: 2 steps at intensity 3 store
        // at least 6. Without pass only evolutionNow changes.
        dataSave.saveGameBase.secondsEvolution =
            std::max(evolutionSeconds(), SaturatingMultiply(steps, intensity));
    }
}

void GlobalRole::InitEvolution() {
    Host().BeforeNewRun();
    // Uses the start map bonus of the run that is ending, before Calculate rebuilds bonus. The
    // payment follows this reset of the save.
    dataSave.InitEvolution(bonus.nEvolutionFlyStartMap);
    AddEvolution(evolutionNow);
    if (evolutionOffline() > 0) AddEvolution(evolutionOffline());
    // Both pending amounts are cleared once paid, so a second call cannot pay them again.
    evolutionNow = 0;
    dataSave.saveGameBase.evolutionOffline = 0;
    gameRolePackage.InitEvolution();
    for (const RoleDataPtr& role : listRoleData) role->InitEvolution();
    Calculate();
    CalculateTotalPrice(true);
    Host().AfterNewRun();
}

void GlobalRole::AddEvolution(BigInteger v) {
    SaveAchievement& record = dataSave.saveAchievement;
    dataSave.saveGameBase.evolution += v;
    // The lifetime total counts gains alone; spending lowers just the balance.
    if (v > 0) record.evolutionTotal += v;
    record.evolutionMaxLast = std::max(record.evolutionMaxLast, evolution());
}

std::shared_ptr<RoleEvolution> GlobalRole::FindRoleEvolution(const std::string& name) const {
    return ValueOrDefault(mapEvolutionRole, name);
}

std::shared_ptr<HomeEvolution> GlobalRole::FindHomeEvolution(const std::string& name) const {
    return ValueOrDefault(mapEvolutionHome, name);
}

std::shared_ptr<RoleEvolution> GlobalRole::CreateRoleEvolution(const std::string& name) {
    return FindOrCreate(mapEvolutionRole, dataSave.saveEvolution.treesEvolutionRole, name);
}

std::shared_ptr<HomeEvolution> GlobalRole::CreateHomeEvolution(const std::string& name) {
    return FindOrCreate(mapEvolutionHome, dataSave.saveEvolution.treesEvolutionHome, name);
}

}  // namespace myriad
