#include "scenes/battle/battle_view.h"

#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "engine/ui/touch_area.h"
#include "scenes/battle/map/map_template.h"
#include "scenes/theme/theme.h"

namespace myriad {

Node BattleView() {
    const Node root = Stack().Pin().Name("battle");
    auto& land = root.Attach<HomeLand>();
    land.perfabHomeMap = MapTemplate;

    auto& touch = root.Attach<TouchArea>();
    touch.onTap.Add(Bound(land, &HomeLand::OnClick));
    touch.onPress.Add(Bound(land, &HomeLand::OnTouchHold));
    touch.onDrag.Add(Bound(land, &HomeLand::OnTouchHold));
    touch.onRelease.Add([land = Ref<HomeLand>(land)](Vec2) { land->OnTouchUp(); });
    return root.Add(Stack().BIND(land.gameObjectMap));
}

}  // namespace myriad
