#pragma once

#include "foundation/audio/audio_options.h"

namespace myriad {

/// An on/off switch. Its callback also hears the state once, before the first frame.
class SwitchButton final : public SwitchWidget {
public:
    void SetOpen(bool open);
    void OnClick();

    Ref<Object> imageOpen, imageClose;

private:
    void OnStart() override { SetOpen(isOpen); }

    bool isOpen = true;
};

}  // namespace myriad
