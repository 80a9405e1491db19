/*
 * Keeps two images in opposite visibility and reports each state that is set, even an unchanged
 * one, to the callback if present.
 */
#include "ui/widgets/switch_button.h"

#include "engine/core/object.h"
#include "foundation/audio/audio_effect_manager.h"

namespace myriad {

void SwitchButton::SetOpen(bool open) {
    isOpen = open;
    imageOpen->SetShown(open);
    imageClose->SetShown(!open);
    if (callback) callback(open);
}

void SwitchButton::OnClick() {
    AudioEffectManager::PlayClick();
    SetOpen(!isOpen);
}

}  // namespace myriad
