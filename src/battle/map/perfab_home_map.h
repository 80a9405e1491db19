#pragma once

#include "battle/drops/end_award.h"
#include "battle/drops/map_drops.h"
#include "battle/effects/effect_switch.h"
#include "battle/effects/map_effects.h"
#include "battle/kinds/map_kinds.h"
#include "battle/map/level_flow.h"
#include "battle/map/map_hud.h"
#include "battle/map/map_projectiles.h"
#include "battle/map/map_team.h"
#include "battle/map/map_waves.h"
#include "battle/map/target_finder.h"
#include "battle/ship/ship_fire.h"

namespace myriad {

class PathGraph;
class PerfabMap;
class PerfabMotherShip;

/// The map of one level. It sets the level up and steps it; each concern, with its part of the template, is
/// a member.
class PerfabHomeMap final : public Component {
public:
    /// The code of the award panel's close button.
    static constexpr int kCloseAward = 101;

    /// At the origin of a camera's world. It holds the picture, the ship and every layer, unscaled and at its
    /// own origin. The battle's points are in its space, so shaking it changes no rule.
    Ref<Object> field;
    Rect walkArea;           ///< Where fighters may stand; it takes in the doors and the ship.
    Ref<Object> contentMap;  ///< Gets the one picture of this level.
    Ref<Object> contentRole;
    std::vector<Template<PerfabMap>> perfabMaps;
    std::vector<Color> homeColorMaps;  ///< The ship's tint on each picture.
    Ref<PerfabMotherShip> motherShip;
    EffectSwitch particles;

    LevelFlow flow{*this};
    MapHud hud;
    MapTeam team{*this};
    MapWaves waves{*this};
    TargetFinder targets{*this};
    MapProjectiles projectiles{*this};
    ShipFire shipFire{*this};
    MapKinds kinds{*this};
    MapDrops drops{*this};
    EndAward award{*this};
    MapEffects effects{*this};

    // Events of the map's animator.
    void OnEventFlyCode(int code) { flow.OnEventFlyCode(code); }
    void OnEventWavePlayCode(int code) { flow.OnEventWavePlayCode(code); }
    void OnEventAgain(int code) { flow.OnEventAgain(code); }

    /// A button of the map's own panel.
    void OnClick(int code);
    /// A tap at a point of the canvas.
    void OnTap(Vec2 screenPoint);
    void OnTouchHold(Vec2 screenPoint) { shipFire.posTouch = ToField(screenPoint); }
    void OnTouchUp() { shipFire.posTouch.reset(); }

    /// Brings the role objects in line with the team, while the fight is on.
    void UpdateRoleList();
    void OnRoleDeath() { flow.TestLoss(); }
    /// Counts a kill for the missions.
    void OnMonsterDeath(const PerfabHomeLode& monster);
    void RescanGraph();

    bool GetGameOver() const { return flow.isGameOver != LevelFlow::Outcome::kPlaying; }
    bool isEmptyMonster() const { return waves.IsWaveCleared() && !waves.HasNextWave(); }

    std::int64_t MapLevelNow = 0;  ///< From 0; shown plus 1.
    Ref<PerfabMap> perfabMap;
    Ref<PathGraph> graph;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void ShowPicture();
    Vec2 ToField(Vec2 screenPoint) const;

    float timeGraphScan = 0;
};

}  // namespace myriad
