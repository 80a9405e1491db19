#pragma once

#include "engine/core/singleton.h"
#include "engine/math/geometry.h"

namespace myriad {

/// The canvas that the interface is laid out on: origin at the top left, y down, in canvas units.
class Screen : public Singleton<Screen> {
public:
    static constexpr float kWidth = 720;
    static constexpr float kLeastHeight = 1280;

    enum class Filter { kNone, kGrey };

    Screen() { BecomeInstance(); }

    /// Fits the canvas to a window: a taller one gives more room, a wider one side bars.
    void FitTo(Vec2 pixels) { size.y = std::max(kLeastHeight, kWidth * pixels.y / std::max(pixels.x, 1.0f)); }
    Vec2 Size() const { return size; }
    Rect Area() const { return {0, 0, size.x, size.y}; }
    Rect SafeArea() const { return Area().Shrunk(unsafeEdges); }

    Insets unsafeEdges;  ///< What notches and rounded corners cover.
    Filter filter = Filter::kNone;

private:
    Vec2 size{kWidth, kLeastHeight};
};

}  // namespace myriad
