#pragma once

#include "engine/core/component.h"

namespace myriad {

class Button;
class Text;

/// The day's progress toward rewards without videos, and the video that grants the timed buffs.
class LayerHomeAD final : public Component {
public:
    Ref<Button> buttonAD;
    Ref<Text> textADFrees, textADCount;

private:
    void OnFrame() override;
};

}  // namespace myriad
