#pragma once

#include "engine/core/component.h"

namespace myriad {

class Text;

/// The top bar's money and essence.
class LayerTop final : public Component {
public:
    Ref<Text> textMoney, textScore;
    Ref<Text> textTextMessage;  ///< Warns that a test build saves nothing.

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace myriad
