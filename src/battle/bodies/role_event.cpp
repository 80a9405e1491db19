/*
 * Plays the sound that a clip's event names, bypassing `callback`.
 */
#include "battle/bodies/role_event.h"

#include "foundation/audio/audio_effect_manager.h"

namespace myriad {

void RoleEvent::OnEventSoundEffect(std::string_view name) const { AudioEffectManager::Play(name); }

}  // namespace myriad
