/*
 * Mirrors the saved automatic evolution level on a toggle: turning it off stores 0 at once, while
 * turning it on only opens a popup that hands the chosen level to StoreLevel.
 */
#include "ui/main_canvas/auto_fly_switch.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "ui/main_canvas/layer_auto_fly_operation.h"

namespace myriad {
namespace {

/// Counted from 0, while the player counts levels from 1.
std::int64_t& StoredLevel() { return GameState().dataSave.saveAutoFly.autoFly; }

void StoreLevel(std::int64_t chosen) {
    // With a granted maximum of 50, choosing 30 stores 29 and choosing 80 stores 49, which Follow
    // shows as level 50.
    StoredLevel() = std::min<std::int64_t>(GameState().bonus.nEvolutionFlyAuto, chosen) - 1;
}

}  // namespace

void AutoFlySwitch::Follow() {
    toggleAutoFly->SetShown(GameState().bonus.nEvolutionFlyAuto > 0);
    if (!toggleAutoFly->IsShown()) return;
    const bool isOn = StoredLevel() > 0;
    toggleAutoFly->SetOnSilently(isOn);
    txtAutoFlyClose->SetShown(!isOn);
    txtAutoFly->SetShown(isOn);
    if (isOn) txtAutoFly->SetText(Format("自动跃迁<br>{0}关", BigInteger(StoredLevel()) + 1));
}

void AutoFlySwitch::OnEventToggleAutoFly(bool bo) {
    if (!bo) {
        StoredLevel() = 0;
    } else if (StoredLevel() <= 0) {
        layerAutoFlyOperation->Open(StoreLevel, GameState().bonus.nEvolutionFlyAuto);
    }
    // Until StoreLevel has run the saved level still means off, so this turns the toggle back; the
    // choice shows at the next Follow.
    Follow();
}

}  // namespace myriad
