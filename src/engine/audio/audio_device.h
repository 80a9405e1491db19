#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace myriad {

/// A sound file that was found.
struct AudioClip {
    std::string path;  ///< The resource path it was asked for by, such as "Audio/Effect/button".
    std::string file;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// One playing of a clip. Once it has ended, every call with it does nothing.
enum class Voice : std::uint64_t { kNone };

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;  ///< 2 plays an octave higher and twice as fast.
    bool paused = false;
};

/// The way to the loudspeakers.
class AudioDevice : public Singleton<AudioDevice> {
public:
    /// At most this many effects sound at once; one more cuts the oldest short.
    static constexpr int kMaxEffects = 24;

    explicit AudioDevice(std::string assetsFolder) : assetsFolder(std::move(assetsFolder)) {
        BecomeInstance();
    }
    virtual ~AudioDevice() = default;

    /// The clip at a resource path, or null (and a log line) when there is none. Folders are lower case on
    /// disk: "Audio/Sound/map1" is the file audio/sound/map1.ogg of the assets.
    AudioClipPtr Load(std::string_view path) const;

    /// Plays a short clip once. It is decoded on first use and kept.
    virtual Voice PlayEffect(const AudioClip& clip, const VoiceSettings& settings) = 0;
    /// Plays a long clip round and round, decoding it as it goes. Effects never take its voice.
    virtual Voice PlayMusic(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Adjust(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Keeps the music fed. Call it once a frame.
    virtual void Update() = 0;

private:
    std::string assetsFolder;
};

}  // namespace myriad
