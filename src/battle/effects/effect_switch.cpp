/*
 * Applies the player's effects setting to two lists of particle objects.
 */
#include "battle/effects/effect_switch.h"

#include "engine/core/object.h"
#include "state/global_role.h"

namespace myriad {

bool EffectsAreOn() { return GameState().isEffectOpen(); }

void EffectSwitch::Begin() {
    for (const Ref<Object>& particles : particleSystemOpens) particles->SetShown(EffectsAreOn());
    Update();
}

void EffectSwitch::Update() {
    // isFEOpen starts true like the template, so with effects off the first call hides the list.
    if (isFEOpen == EffectsAreOn()) return;
    isFEOpen = !isFEOpen;
    for (const Ref<Object>& particles : particleSystemUpdate) particles->SetShown(isFEOpen);
}

}  // namespace myriad
