/*
 * Assembles a whole map. The root gets its `PerfabHomeMap` first, because everything after it
 * binds to that object: the templates it spawns from, the clips and their events, the field in
 * world units and the signs on the canvas. Within the field the layers come before the pictures,
 * which need them as targets.
 */
#include "scenes/battle/map/map_template.h"

#include "battle/map/perfab_home_map.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/animation/animator.h"
#include "scenes/battle/map/field_plan.h"
#include "scenes/battle/map/map_clips.h"
#include "scenes/battle/map/map_overlay.h"
#include "scenes/battle/map/map_pictures.h"
#include "scenes/battle/map/ship_template.h"
#include "scenes/battle/templates/bullet_templates.h"
#include "scenes/battle/templates/drop_template.h"
#include "scenes/battle/templates/effect_templates.h"
#include "scenes/battle/templates/fighter_templates.h"
#include "scenes/battle/templates/floating_texts.h"
#include "scenes/battle/templates/legible_number.h"
#include "scenes/battle/world_parts.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

/// What the main screen covers.
constexpr Insets kCovered{0, kTopBarHeight, 0, kHomePanelHeight + kTabBarHeight};

// Hands over the functions themselves, not built nodes, so that the map can make as many of each
// as it needs.
void GiveTemplates(PerfabHomeMap& map) {
    map.team.perfabHomeRole = RoleTemplate;
    map.team.effectTransfer = TransferEffect;
    map.waves.perfabHomeLode = MonsterTemplate;
    map.shipFire.perfabHomeBullet = ShipBullet;
    map.shipFire.effecttBigAttack = BigAttackEffect;
    map.kinds.effectBurn = BurnEffect;
    map.drops.perfabDropItem = DropTemplate;
    map.effects.perfabHPUp = FloatingNumber;
    map.effects.perfabHPUpDouble = FloatingCritical;
    map.effects.perfabWorldMoney = FloatingMoney;
}

// The animator sits on the root because its clips reach the ship, the curtain and the banners,
// which lie in different branches. None of these exist yet at this point; `MapTemplate` adds them
// afterwards.
void BindClips(Node root, PerfabHomeMap& map) {
    static const AnimatorControllerPtr states = MapStates();
    Animator& animator = Animate(root, states);
    // Otherwise a map that is switched off and on could fall back to its first state, where the
    // curtain is closed.
    animator.keepsStateWhenDisabled = true;
    animator.On(kFlyEvent, Bound(map, &PerfabHomeMap::OnEventFlyCode));
    animator.On(kWaveEvent, Bound(map, &PerfabHomeMap::OnEventWavePlayCode));
    animator.On(kAgainEvent, Bound(map, &PerfabHomeMap::OnEventAgain));
    map.flow.animator = animator;
}

Node Field(PerfabHomeMap& map) {
    const Node ship =
        MotherShip(map.particles).At(field_plan::kShip.x, field_plan::kShip.y).BIND(map.motherShip);
    // The obstacles of a picture are added to this node too, and are sorted along with the ship
    // and the fighters.
    const Node standing = Group(ship).SortsChildren().BIND(map.contentRole);
    const Node weather = Node().BIND(map.particles.particleSystemUpdate);
    map.walkArea = field_plan::kWalkArea;
    // `back()` has to be the weather node. The ship has already entered its dust and jets in the
    // same list, so nothing may be entered between the line that binds the weather and this one.
    map.perfabMaps =
        MapPictures({.standing = map.contentRole, .weather = map.particles.particleSystemUpdate.back()});
    map.homeColorMaps = ShipTints();
    // Later layers lie over earlier ones: pictures at the bottom, then fighters, effects, drops,
    // weather and money, with the numbers on top.
    return Group(Node().BIND(map.contentMap), standing, Node().BIND(map.effects.contentEffect),
                 Node().BIND(map.drops.contentDrop), weather, Node().BIND(map.effects.contentMoney),
                 Node().With<LegibleNumbers>().BIND(map.effects.contentHP))
        .BIND(map.field);
}

}  // namespace

Node MapTemplate() {
    const Node root = Stack().Pin().Name("map");
    auto& map = root.Attach<PerfabHomeMap>();
    GiveTemplates(map);
    BindClips(root, map);
    // The view has a fixed height and rests on the lower edge, which keeps the world's origin at
    // the same distance from the home panel on every screen.
    const Node view = Stack(WorldView().Add(Field(map)))
                          .Height(2 * field_plan::kHalfHeight * kCanvasPerWorldUnit)
                          .AlignY(Align::kEnd);
    // The order matters: the curtain covers the field and the signs, while the defeat banner comes
    // after it and stays readable on the dark. The curtain has no margin, so it also reaches
    // behind the bars.
    return root.Add(Stack(view, MapSigns(map), WaveBanner(), AwardPanel(map)).Margin(kCovered),
                    Solid(palette::kWell).Name(stage::kCurtain), Stack(DefeatBanner()).Margin(kCovered));
}

}  // namespace myriad
