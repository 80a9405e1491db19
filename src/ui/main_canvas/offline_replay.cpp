/*
 * Works through levels that the team is judged to win, one per frame, and then opens the map at
 * the level reached. JumpMapEx closes the map and shows the progress panel before the routine
 * starts. The routine totals the team once, asks BattleGame about each level in turn, and writes
 * the new wave to the state only after the loop ends.
 */
#include "ui/main_canvas/offline_replay.h"

#include "battle/home_land.h"
#include "engine/ui/text.h"
#include "foundation/numbers/big_decimal.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

void OfflineReplay::JumpMapEx(std::int64_t wangMap) {
    isRunning = true;
    HomeLand::Instance()->CloseMap();
    gameObjectLogin->Show();
    textLogin->SetText("开始离线地图进度");
    StartRoutine(Replay(wangMap));
}

bool OfflineReplay::BattleGame(const BigInteger& power, const BigInteger& hp, std::int64_t lv) {
    const DescriptionMapConfig& tables = ConfigDescription::configMap();
    const ConfigMonsterLevel* plan = tables.configMap.FindMonsterLevel(lv);
    if (plan == nullptr || plan->monsterWave.empty()) return false;

    BigInteger monsterLife;
    BigInteger monsterAttack;
    for (const ConfigMonsterWork& entry : plan->monsterWave.back().treeMonsterWork) {
        const ConfigLodeItem* monster = tables.configLodeData.find(entry.name);
        if (monster == nullptr || !entry.AppliesAt(lv)) continue;
        const std::int64_t count = entry.ValueCount(lv);
        monsterLife += (entry.ValueHP(lv) + monster->hp) * count;
        monsterAttack += (entry.ValueAttack(lv) + monster->power) * count;
    }
    if (power == 0 || monsterAttack == 0) return false;
    // Each side's life is divided by the other's attack, and the team's result is stretched by the
    // configured factor. With life 100 against attack 20 the team lasts 5; monsters with life 500
    // against power 10 last 50, so the factor must exceed 10, since a tie loses.
    const std::int64_t advantage = ConfigDescription::configHome().configGame.countQuickGameTimes;
    return BigDecimal(hp) / monsterAttack * advantage > BigDecimal(monsterLife) / power;
}

Routine OfflineReplay::Replay(std::int64_t most) {
    const std::int64_t start = GameState().gameWave();
    BigInteger power;
    BigInteger hp;
    for (const RoleDataPtr& role : GameState().listRoleData) {
        power += role->RoleAttack();
        hp += role->energy;
    }

    std::int64_t reached = start;
    while (reached - start < most) {
        textLogin->SetText(Format("进入第{0}关开始战斗", reached + 1));
        if (!BattleGame(power, hp, reached) || isStopOfflineQuickGame) break;
        ++reached;
        co_await Wait::Frame();
    }
    if (reached > start) {
        textLogin->SetText(Format("离线闯关完成,进入地图{0}", reached + 1));
        co_await Wait::Seconds(1);
        GameState().JumpGameWave(reached);
    }
    // Runs even when no level was won, because JumpMapEx has already closed the map.
    HomeLand::Instance()->NewGame(0, reached > start);
    gameObjectLogin->Hide();
    isRunning = false;
}

}  // namespace myriad
