#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/component.h"

namespace myriad {

class Button;
class InputField;
class Text;

/// Asks for the level at which the game evolves by itself.
class LayerAutoFlyOperation final : public Component {
public:
    /// `onChosen` is called only when the player confirms a level of at most `v`.
    void Open(std::function<void(std::int64_t)> onChosen, std::int64_t v);
    void OnClick();

    Ref<Text> textTip;
    Ref<InputField> inputField;
    Ref<Button> buttonOK;

private:
    void OnFrame() override;
    /// Nothing unless the input is a whole number within the range.
    std::optional<std::int64_t> ChosenLevel() const;

    std::function<void(std::int64_t)> callback;
    std::int64_t maxValue = 0;
};

}  // namespace myriad
