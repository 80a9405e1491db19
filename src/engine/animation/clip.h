#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/animation/pose.h"

namespace myriad {

template <class T>
struct Keyframe {
    float time;  ///< Seconds into the clip.
    T value;
    Ease ease = Ease::kInOut;  ///< How the value gets here from the key before.
};

/// A stretch of motion with events along it:
///
///     Clip(1).Rotate("arm", {{0.3f, -50}, {0.4f, 70, Ease::kIn}, {1, 0}}).Event(0.4f, kStrike)
///
/// A track moves the descendant of the animator's object that has its name, or with "" that object itself;
/// where there is none it does nothing, so one clip can serve several bodies. Values are relative to the
/// object as it stands. A track starts from rest unless it has a key at 0, and holds its last key; in a loop
/// it returns to its start by the end.
class Clip {
public:
    template <class T>
    using Keys = std::initializer_list<Keyframe<T>>;

    explicit Clip(float seconds = 0) : duration(seconds) {}
    static Clip Loop(float seconds);

    /// In the units and directions of the target's parent.
    Clip& Move(std::string target, Keys<Vec2> keys);
    Clip& Scale(std::string target, Keys<float> keys);
    /// Scales the two axes apart.
    Clip& Stretch(std::string target, Keys<Vec2> keys);
    /// Degrees, in the sense of `Object::rotation`.
    Clip& Rotate(std::string target, Keys<float> keys);
    /// Opacity, from 0 to 1.
    Clip& Fade(std::string target, Keys<float> keys);
    Clip& Tint(std::string target, Keys<Color> keys);
    /// Really shows and hides a descendant, drawn or not, and puts it back when the clip is left.
    Clip& Show(std::string target, Keys<bool> keys);

    /// Sends `code` to the animator's `onEvent`. Events of one moment fire together, in the order given.
    Clip& Event(float time, int code) { return Event(time, {}, code); }
    /// Sends `code` to the handler that the animator has for `name`.
    Clip& Event(float time, std::string name, int code);
    /// Sends the name of an effect to the animator's `onSound`.
    Clip& Sound(float time, std::string effect);

    float Duration() const { return duration; }

private:
    friend class Animator;

    using Value = std::array<float, 4>;
    enum class Property { kOffset, kScale, kRotation, kTint };

    struct Track {
        Value At(float time) const;
        /// Adds the share `weight` of the track's effect at `time` to `pose`.
        void Apply(float time, float weight, Pose& pose) const;

        std::string target;
        Property property;
        std::vector<Keyframe<Value>> keys;  ///< By time; the first is at 0.
    };

    struct Switch {
        std::string target;
        std::vector<Keyframe<bool>> keys;  ///< By time.
    };

    struct Cue {
        float time;
        std::string name;
        int code = 0;
        bool isSound = false;
    };

    template <class T, class Convert>
    Clip& AddTrack(std::string target, Property property, Keys<T> keys, T rest, Convert convert);
    Clip& AddCue(Cue cue);

    float duration;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Switch> switches;
    std::vector<Cue> cues;  ///< By time, none past the end.
};

}  // namespace myriad
