#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/math/geometry.h"

namespace myriad {

class Object;
class PointerTarget;
class Random;

/// Chooses what a monkey touches, and keeps count. It prefers what it has seldom touched, which leads it
/// into the far corners of the game. A control is known by the names of the objects above it.
class ControlPicker {
public:
    /// A point at which a finger reaches some target; nothing when none was found.
    std::optional<Vec2> Pick(const Object& root, Random& random);
    /// Notes which classes of component are at work below `root`, and what lies hidden there, so that all
    /// that was never reached can be named.
    void Survey(const Object& root);
    void Add(const ControlPicker& other);
    /// Prints the classes that were and were not seen at work, and the controls that were never touched.
    void Report() const;

private:
    std::map<std::string, long> touches;
    std::map<std::type_index, long> sightings;
};

}  // namespace myriad
