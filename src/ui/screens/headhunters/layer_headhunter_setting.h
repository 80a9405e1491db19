#pragma once

#include "engine/core/component.h"

namespace myriad {

class Slider;
class Text;

/// The least star level and quality grade of a wanted candidate.
class LayerHeadhunterSetting final : public Component {
public:
    void OnSliderStarChange(float value);
    void OnSliderQualityChange(float value);

    Ref<Slider> sliderStar, sliderQuality;  ///< Both move in whole numbers.
    Ref<Text> textStar, textQuality;

private:
    void OnStart() override;
};

}  // namespace myriad
