/*
 * Turns lists of keys into time-ordered tracks, switches and cues, and works out what a track does
 * to a pose at a given moment. Offsets, scales, rotations and tints all become four floats in
 * AddTrack, so that At can blend them alike, and Apply reads back the ones its property uses. The
 * duration and loop flag are set before tracks are added, because AddTrack relies on both.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace myriad {
namespace {

constexpr auto kFromVector = [](Vec2 v) { return std::array<float, 4>{v.x, v.y}; };
constexpr auto kFromNumber = [](float number) { return std::array<float, 4>{number, number}; };
constexpr auto kFromOpacity = [](float alpha) { return std::array<float, 4>{1, 1, 1, alpha}; };
constexpr auto kFromColor = [](Color c) { return std::array{c.r, c.g, c.b, c.a}; };

/// Inserts `item` after all that are not later.
template <class T>
void InsertByTime(std::vector<T>& items, T item) {
    // The upper bound puts an item behind those of equal time, which keeps cues of one moment in
    // the order given.
    const auto place = std::ranges::upper_bound(items, item.time, {}, &T::time);
    items.insert(place, std::move(item));
}

}  // namespace

Clip Clip::Loop(float seconds) {
    Clip clip(seconds);
    // A loop without length could never advance, so it counts as a plain clip.
    clip.loops = seconds > 0;
    return clip;
}

template <class T, class Convert>
Clip& Clip::AddTrack(std::string target, Property property, Keys<T> keys, T rest, Convert convert) {
    std::vector<Keyframe<Value>> all;
    for (const Keyframe<T>& key : keys) InsertByTime(all, {key.time, convert(key.value), key.ease});
    if (all.empty() || all.front().time > 0) all.insert(all.begin(), {0, convert(rest)});
    // Closes the circle: in a loop of 2 seconds, a Move with the single key 10 at 0.5 gets keys 0
    // at 0, 10 at 0.5 and 0 at 2.
    if (loops && all.back().time < duration) all.push_back({duration, all.front().value});
    tracks.push_back({std::move(target), property, std::move(all)});
    return *this;
}

Clip& Clip::Move(std::string target, Keys<Vec2> keys) {
    return AddTrack(std::move(target), Property::kOffset, keys, Vec2{0, 0}, kFromVector);
}

Clip& Clip::Scale(std::string target, Keys<float> keys) {
    return AddTrack(std::move(target), Property::kScale, keys, 1.0f, kFromNumber);
}

Clip& Clip::Stretch(std::string target, Keys<Vec2> keys) {
    return AddTrack(std::move(target), Property::kScale, keys, Vec2{1, 1}, kFromVector);
}

Clip& Clip::Rotate(std::string target, Keys<float> keys) {
    return AddTrack(std::move(target), Property::kRotation, keys, 0.0f, kFromNumber);
}

Clip& Clip::Fade(std::string target, Keys<float> keys) {
    return AddTrack(std::move(target), Property::kTint, keys, 1.0f, kFromOpacity);
}

Clip& Clip::Tint(std::string target, Keys<Color> keys) {
    return AddTrack(std::move(target), Property::kTint, keys, Color{}, kFromColor);
}

Clip& Clip::Show(std::string target, Keys<bool> keys) {
    Switch& added = switches.emplace_back(Switch{.target = std::move(target)});
    for (const Keyframe<bool>& key : keys) InsertByTime(added.keys, key);
    return *this;
}

Clip& Clip::Event(float time, std::string name, int code) {
    return AddCue({.time = time, .name = std::move(name), .code = code});
}

Clip& Clip::Sound(float time, std::string effect) {
    return AddCue({.time = time, .name = std::move(effect), .isSound = true});
}

Clip& Clip::AddCue(Cue cue) {
    cue.time = std::clamp(cue.time, 0.0f, duration);
    InsertByTime(cues, std::move(cue));
    return *this;
}

Clip::Value Clip::Track::At(float time) const {
    // Finds the first key later than `time`. The key before it exists as long as `time` is not
    // before the first key, and the two times differ, so the division below is never by zero. With
    // linear keys 0 at 0 and 10 at 0.4, time 0.1 gives a share of 0.25 and the value 2.5.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    if (to == keys.end()) return keys.back().value;
    const auto from = std::prev(to);
    const float share = Eased(to->ease, (time - from->time) / (to->time - from->time));
    Value value = from->value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] += (to->value[i] - value[i]) * share;
    return value;
}

void Clip::Track::Apply(float time, float weight, Pose& pose) const {
    const auto [x, y, z, w] = At(time);
    switch (property) {
        case Property::kOffset: pose.offset += Vec2{x, y} * weight; break;
        // Weighs the distance from 1, not the scale itself: a scale of 3 at weight 0.5 gives 2,
        // and weight 0 changes nothing.
        case Property::kScale: pose.scale *= 1.0f + (Vec2{x, y} - 1.0f) * weight; break;
        case Property::kRotation: pose.rotation += x * weight; break;
        case Property::kTint:
            // Eases such as kOutBack overshoot, so opacity is brought back into 0 to 1 first.
            pose.tint = pose.tint * Mix({}, {x, y, z, std::clamp(w, 0.0f, 1.0f)}, weight);
            break;
    }
}

}  // namespace myriad
