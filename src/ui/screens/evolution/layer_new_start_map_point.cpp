/*
 * Keeps a group of toggles in step with the saved start map: enabling the layer marks the saved
 * choice, and a toggle switched on saves its code.
 */
#include "ui/screens/evolution/layer_new_start_map_point.h"

#include "engine/ui/toggle.h"
#include "state/global_role.h"
#include "state/lookup.h"

namespace myriad {

void LayerNewStartMapPoint::OnEnable() {
    const int chosen = GameState().dataSave.saveEvolution.mapPoint;
    if (HasIndex(toggles, chosen)) toggles[chosen]->SetOnSilently(true);
}

void LayerNewStartMapPoint::OnEventToggle(int code, bool isOn) {
    // The toggle that goes off must not overwrite the new choice.
    if (isOn) GameState().dataSave.saveEvolution.mapPoint = code;
}

}  // namespace myriad
