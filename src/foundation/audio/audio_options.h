#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace myriad {

/// What the two audio players need from the save and the tables. The app fills it, before any scene.
class AudioOptions : public Singleton<AudioOptions> {
public:
    AudioOptions() { BecomeInstance(); }
    virtual ~AudioOptions() = default;

    /// The player's switches, in the save as it stands.
    virtual bool& OpenBGM() = 0;
    virtual bool& OpenSound() = 0;
    /// The clip of an effect, under "Audio/Effect/"; empty for an unknown name.
    virtual std::string EffectPath(std::string_view name) const = 0;
};

/// As much of an on/off widget as the audio players see.
class SwitchWidget : public Component {
public:
    std::function<void(bool isOpen)> callback;
};

}  // namespace myriad
