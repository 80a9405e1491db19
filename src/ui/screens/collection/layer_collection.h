#pragma once

#include "engine/core/component.h"

namespace myriad {

class Text;

/// The collection tab: the ways into the achievements, the cards and the handbook.
class LayerCollection final : public Component {
public:
    /// Takes a `LayerCollectionTop::Code` that names a page.
    void OnClick(int code);

    Ref<Text> textAchievement, textCollection;
    Ref<Object> redPointAchievement, redPointCollection;

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace myriad
