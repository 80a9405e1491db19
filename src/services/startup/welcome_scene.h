#pragma once

#include "engine/core/component.h"

namespace myriad {

/// Shows the title for a moment, then goes on to the login.
class WelcomeScene final : public Component {
private:
    void OnFrame() override;

    float timer = 2;  ///< Scaled seconds.
};

}  // namespace myriad
