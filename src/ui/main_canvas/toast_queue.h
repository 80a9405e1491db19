#pragma once

#include <deque>
#include <string>

#include "engine/core/template.h"

namespace myriad {

class PerfabTopText;

/// Shows toasts one after another, as children of its object.
class ToastQueue final : public Component {
public:
    void PopText(std::string text);
    /// Called by the main loop with the scaled frame time.
    void Advance(float seconds);

    Template<PerfabTopText> perfabTopText;

private:
    static constexpr float pop_time_max = 0.2f;  ///< Scaled seconds between two toasts.

    void Show(const std::string& text);

    std::deque<std::string> listTextPop;
    float time_pop = 0;
};

}  // namespace myriad
