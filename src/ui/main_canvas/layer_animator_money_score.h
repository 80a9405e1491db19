#pragma once

#include <string_view>

#include "engine/core/template.h"

namespace myriad {

class PerfabRunner;

/// Flies coin and essence icons to the top bar, while visual effects are on. Points are on the canvas.
class LayerAnimatorMoneyScore final : public Component {
public:
    void AddMoney(Vec2 pos, int count);
    void AddScore(Vec2 pos, int count);
    /// A touch on the layer's own area: a burst of coins from the finger into the money counter, which pays
    /// nothing.
    void OnEventTriggerClick(Vec2 point);

    Ref<Object> targetMoney, targetScore;
    Template<PerfabRunner> perfabRunner;

private:
    /// Plays the sound of a flight; false while visual effects are off, when nothing flies.
    bool Announce(std::string_view sound);
    Routine Launch(Vec2 pos, int count, Ref<Object> target, int code);
};

}  // namespace myriad
