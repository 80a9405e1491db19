/*
 * Ties a source to a saved switch and caches clips by name. `OnStart` needs the source that
 * `OnAttach` adds.
 */
#include "foundation/audio/audio_player.h"

#include "engine/core/object.h"

namespace myriad {

void AudioPlayer::OnAttach() { audiosource = Owner().Add<AudioSource>(); }

void AudioPlayer::OnStart() {
    if (button) button->callback = Bound(*this, &AudioPlayer::Volume);
    audiosource->SetMute(!SavedSwitch());
}

void AudioPlayer::Volume(bool isOpen) {
    SavedSwitch() = isOpen;
    audiosource->SetMute(!isOpen);
}

const AudioClipPtr& AudioPlayer::LoadClip(std::string_view name) {
    if (const auto known = mapTree.find(name); known != mapTree.end()) return known->second;
    const std::string path = ResourcePath(name);
    // A null clip is stored too. The reference stays valid as the map grows.
    return mapTree.emplace(name, path.empty() ? nullptr : AudioSource::LoadClip(path)).first->second;
}

}  // namespace myriad
