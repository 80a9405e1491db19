#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/core/template.h"

namespace myriad {

class PerfabHomeMap;

/// Hosts the map of the running level; the handle through which the screens reach the battle.
class HomeLand final : public Component, public Singleton<HomeLand> {
public:
    Ref<Object> gameObjectMap;
    Template<PerfabHomeMap> perfabHomeMap;
    /// Called when `NewGame` has opened its map.
    Signal<> onResetMap;

    /// `pass`: the level just left was won.
    void OpenMap(bool pass);
    void CloseMap();
    /// Moves `nextWave` levels on, if any, saves and opens the level reached.
    void NewGame(std::int64_t nextWave, bool pass);

    /// Has the map read the roles' attributes again on its next frame.
    void PostRoleAttribute() { isLoadHomeSttribute = true; }
    /// Puts newly hired roles on the map and forgets dismissed ones.
    void UpdateRoleList();

    /// A tap at a point of the canvas: one shot of the ship.
    void OnClick(Vec2 screenPoint);
    /// A finger comes down or moves: the ship keeps firing there until `OnTouchUp`.
    void OnTouchHold(Vec2 screenPoint);
    void OnTouchUp();

    /// Plays the music unless it is playing already.
    void PlayMapMusic(const std::string& name);

    Ref<PerfabHomeMap> homeMap;
    bool isLoadHomeSttribute = true;
    int countDeathMap = 0;  ///< Defeats since the last win.

private:
    void OnWake() override { BecomeInstance(); }

    std::string audioClipBGM;
};

}  // namespace myriad
