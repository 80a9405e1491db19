#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_options.h"

namespace myriad {

/// What the music and effect players share: a source that obeys one of the player's switches, and clips
/// that are loaded once.
class AudioPlayer : public Component {
public:
    /// Stores the switch in the save and mutes the source while it is off.
    virtual void Volume(bool isOpen);

    Ref<SwitchWidget> button;      ///< Optional. Its change handler becomes `Volume`.
    Ref<AudioSource> audiosource;  ///< Added to the object along with the player.

protected:
    void OnAttach() override;
    void OnStart() override;

    /// A name that failed to load is never tried again.
    const AudioClipPtr& LoadClip(std::string_view name);

private:
    virtual bool& SavedSwitch() const = 0;
    /// Empty when the name has no clip.
    virtual std::string ResourcePath(std::string_view name) const = 0;

    std::map<std::string, AudioClipPtr, std::less<>> mapTree;
};

}  // namespace myriad
