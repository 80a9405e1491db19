#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace myriad {

class Bar;

/// Picks a value by a knob that travels the width of the box, inside its padding.
class Slider final : public Control {
public:
    Slider() { sinks = false; }

    /// Pulls the value into the new range.
    void SetRange(float newMin, float newMax);
    float Min() const { return min; }
    float Max() const { return max; }
    float Value() const { return value; }
    /// Tells `onChange` when the value changes.
    void SetValue(float newValue);

    bool wholeNumbers = false;
    Ref<Bar> fill;
    Ref<Object> knob;  ///< Laid out at the centre.
    Signal<float> onChange;

private:
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void OnBeforeDraw() override;
    bool KeepsDrag() const override { return true; }
    float Travel() const;

    float min = 0;
    float max = 1;
    float value = 0;
};

}  // namespace myriad
