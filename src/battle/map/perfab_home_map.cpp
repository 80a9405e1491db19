/*
 * Sets up one level and steps it each frame, passing taps, clicks, deaths and clip events on to
 * the members that handle them. OnWake() creates the physics and the path graph, OnStart() fills
 * in the level and starts the first wave, and OnFrame() does the upkeep before it asks the flow
 * whether the fight is on.
 */
#include "battle/map/perfab_home_map.h"

#include "battle/battle_rules.h"
#include "battle/home_land.h"
#include "battle/map/perfab_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/gfx/camera.h"
#include "engine/paths/path_graph.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/text.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

constexpr float kSecondsBetweenScans = 10;

}  // namespace

void PerfabHomeMap::OnClick(int code) {
    if (code == kCloseAward) award.Close();
}

void PerfabHomeMap::OnTap(Vec2 screenPoint) {
    if (!team.listHomeHomeRole.empty()) shipFire.HomeFire(ToField(screenPoint));
}

void PerfabHomeMap::UpdateRoleList() {
    // Outside the fight PutDownRole() would bring back a team that Win() has withdrawn.
    if (!flow.isGaming || GetGameOver() || isEmptyMonster()) return;
    team.PutDownRole();
    // The last role standing may just have been dismissed.
    flow.TestLoss();
}

void PerfabHomeMap::OnMonsterDeath(const PerfabHomeLode& monster) {
    if (monster.isBoss()) {
        GameState().MissionMapBoss(monster.GetMonsterName(), 1);
    } else {
        kinds.CountKill();
    }
}

void PerfabHomeMap::RescanGraph() {
    timeGraphScan = 0;
    graph->Scan();
}

void PerfabHomeMap::OnWake() {
    field->Add<PhysicsWorld>();
    graph = field->Add<PathGraph>(walkArea);
}

void PerfabHomeMap::OnStart() {
    MapLevelNow = GameState().gameWave();
    HomeLand::Instance()->PostRoleAttribute();
    team.counRelife = Bonus().nEvolutionRelife;
    motherShip->SetMaxHearts(team.counRelife);
    particles.Begin();
    shipFire.Begin();
    drops.ReloadRandomEquip();
    ShowPicture();
    hud.textMapDescribe->SetText(kinds.Begin());
    waves.MonsterLevel = MapTable().FindMonsterLevel(MapLevelNow);
    // Births need the picture's workArea and the wave needs MonsterLevel, so both are set before.
    // Monsters may appear during the fly-in, but AwaitBirths() holds back the ship's wave until
    // the flight ends.
    waves.NextWave();
    flow.Begin();
}

void PerfabHomeMap::OnFrame() {
    const float dt = Time::Delta();
    timeGraphScan += dt;
    if (timeGraphScan > kSecondsBetweenScans) RescanGraph();
    particles.Update();
    hud.ShowHearts(team.counRelife);
    // Read and cleared in one go, and ahead of the pause, so a request made during a flight is not
    // held back.
    if (std::exchange(HomeLand::Instance()->isLoadHomeSttribute, false)) shipFire.LoadHomeSttribute();
    if (flow.UpdatePause(dt)) return;

    shipFire.UpdateGun(dt);
    // Burn and boss damage come first, so UpdateFight() judges the field as they leave it.
    kinds.UpdateBurn(dt);
    shipFire.HurtBosses();
    flow.UpdateFight(dt);
}

void PerfabHomeMap::ShowPicture() {
    const int index = WrapIndex(MapLevelNow, std::ssize(perfabMaps));
    perfabMap = perfabMaps.at(index).Create(*contentMap);
    const Color* tint = RowAt(homeColorMaps, index);
    // A missing tint or music row falls back to a default colour or an empty name.
    motherShip->SetSpriteColor(tint != nullptr ? *tint : Color{});
    const std::string* music = RowAt(ConfigDescription::configMusics().configGameSound.gameMapSound, index);
    HomeLand::Instance()->PlayMapMusic(music != nullptr ? *music : "");
}

Vec2 PerfabHomeMap::ToField(Vec2 screenPoint) const {
    return field->FindAbove<Camera>()->ScreenToWorld(screenPoint);
}

}  // namespace myriad
