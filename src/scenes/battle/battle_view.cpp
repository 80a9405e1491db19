/*
 * Builds the battle's root: a pinned stack that carries the touch layer and HomeLand, which gets
 * its map template before its bound map stack is added.
 */
#include "scenes/battle/battle_view.h"

#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "scenes/battle/map/map_template.h"
#include "scenes/theme/theme.h"
#include "ui/main_canvas/layer_touch_control.h"

namespace myriad {

Node BattleView() {
    const Node root = Stack().Pin().Name("battle").With<LayerTouchControl>();
    auto& land = root.Attach<HomeLand>();
    land.perfabHomeMap = MapTemplate;

    return root.Add(Stack().BIND(land.gameObjectMap));
}

}  // namespace myriad
