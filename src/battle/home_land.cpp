/*
 * Owns the change from one level's map to the next and passes touches to the open map, ignoring
 * them when there is none. NewGame books the progress, saves, opens the map and only then signals
 * onResetMap.
 */
#include "battle/home_land.h"

#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "foundation/audio/audio_manager.h"
#include "state/global_role.h"

namespace myriad {

void HomeLand::OpenMap(bool pass) {
    GameState().CalculateEvolution(pass);
    CloseMap();
    homeMap = perfabHomeMap.Create(*gameObjectMap);
}

void HomeLand::CloseMap() {
    // homeMap is cleared before the old map goes, so nothing called during the discard finds it
    // here.
    if (homeMap) Discard(std::exchange(homeMap, nullptr)->Owner());
}

void HomeLand::NewGame(std::int64_t nextWave, bool pass) {
    // With a positive nextWave the result of NextGameWave replaces the caller's pass.
    if (nextWave > 0) pass = GameState().NextGameWave(nextWave) > 0;
    GameState().Save();
    OpenMap(pass);
    onResetMap();
}

void HomeLand::UpdateRoleList() {
    if (homeMap) homeMap->UpdateRoleList();
    PostRoleAttribute();
}

void HomeLand::OnClick(Vec2 screenPoint) {
    if (homeMap) homeMap->OnTap(screenPoint);
}

void HomeLand::OnTouchHold(Vec2 screenPoint) {
    if (homeMap) homeMap->OnTouchHold(screenPoint);
}

void HomeLand::OnTouchUp() {
    if (homeMap) homeMap->OnTouchUp();
}

void HomeLand::PlayMapMusic(const std::string& name) {
    if (std::exchange(audioClipBGM, name) == name) return;
    if (AudioManager* music = AudioManager::Instance()) music->playBGM(name);
}

}  // namespace myriad
