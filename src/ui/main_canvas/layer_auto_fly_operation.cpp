/*
 * Asks for a whole level from 10 up to a given maximum and passes it to the callback from Open;
 * ChosenLevel judges the text both for the button and for the click.
 */
#include "ui/main_canvas/layer_auto_fly_operation.h"

#include <charconv>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"

namespace myriad {

void LayerAutoFlyOperation::Open(std::function<void(std::int64_t)> onChosen, std::int64_t v) {
    callback = std::move(onChosen);
    maxValue = v;
    textTip->SetText(Format("自动跃迁范围:10-{0}", v));
    inputField->SetText(std::to_string(v));
    Owner().Show();
}

void LayerAutoFlyOperation::OnClick() {
    const std::optional<std::int64_t> level = ChosenLevel();
    if (!level) return;
    callback(*level);
    Owner().Hide();
}

void LayerAutoFlyOperation::OnFrame() { buttonOK->SetInteractable(ChosenLevel().has_value()); }

std::optional<std::int64_t> LayerAutoFlyOperation::ChosenLevel() const {
    constexpr std::int64_t kLowestLevel = 10;
    const std::string& text = inputField->GetText();
    const char* const end = text.data() + text.size();
    std::int64_t level = 0;
    // The parse must use up the whole text, so 12a is refused. Empty text and a number too large
    // for 64 bits do reach the end, but they leave level at 0, which the range check refuses.
    if (std::from_chars(text.data(), end, level).ptr != end) return std::nullopt;
    if (level < kLowestLevel || level > maxValue) return std::nullopt;
    return level;
}

}  // namespace myriad
