/*
 * Passes each tap that Control reports on to a signal.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace myriad {

class Button final : public Control {
public:
    Signal<> onClick;

private:
    void OnTapped() override { onClick(); }
};

}  // namespace myriad
