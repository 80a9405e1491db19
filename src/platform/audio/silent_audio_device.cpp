/*
 * Records the sounds asked for: effects go into a bounded queue that TakeEffects empties, and
 * music stays in a map by voice until it is stopped, with its latest settings.
 */
#include "platform/audio/silent_audio_device.h"

#include <utility>

namespace myriad {

Voice SilentAudioDevice::PlayEffect(const AudioClip& clip, const VoiceSettings& settings) {
    constexpr std::size_t kRemembered = 256;
    // The oldest effect makes room, so a run that does not take them cannot grow the queue without
    // end.
    if (effects.size() == kRemembered) effects.pop_front();
    effects.push_back({clip.path, settings});
    return Voice::kNone;
}

Voice SilentAudioDevice::PlayMusic(const AudioClip& clip, const VoiceSettings& settings) {
    const Voice voice{++musicStarted};
    music[voice] = {clip.path, settings};
    return voice;
}

void SilentAudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    if (const auto found = music.find(voice); found != music.end()) found->second.settings = settings;
}

std::deque<SilentAudioDevice::Sound> SilentAudioDevice::TakeEffects() { return std::exchange(effects, {}); }

std::string SilentAudioDevice::AudibleMusic() const {
    std::string paths;
    // Voices rise with each start, so the paths come in the order of starting.
    for (const auto& [voice, sound] : music) {
        if (sound.settings.paused || sound.settings.gain == 0) continue;
        paths += (paths.empty() ? "" : "+") + sound.path;
    }
    return paths;
}

}  // namespace myriad
