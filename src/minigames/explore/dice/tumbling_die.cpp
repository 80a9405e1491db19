/*
 * Shows the rolled face, plays the clip and passes the clip's event on to whoever has set onShown.
 */
#include "minigames/explore/dice/tumbling_die.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"

namespace myriad {

std::string TumblingDie::FaceSprite(int pips) { return Format("explore/dice/face_{0}", pips); }

void TumblingDie::OnWake() {
    // onShown is looked up when the event arrives, so it may be set after waking, but it must be
    // set before the first throw: calling an empty std::function throws.
    animator->onEvent = [this](int) { onShown(); };
}

void TumblingDie::Throw(int pips, bool isQuick) {
    imagDice->SetSprite(FaceSprite(pips));
    Owner().Show();
    animator->Play(isQuick ? "dice_opened" : "dice");
    AudioEffectManager::PlayTop("rolldice");
}

}  // namespace myriad
