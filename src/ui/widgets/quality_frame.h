#pragma once

#include "engine/ui/widget.h"

namespace myriad {

class Image;

/// Colours the image of its object by an equipment quality. The highest quality is a moving rainbow.
class QualityFrame final : public Widget {
public:
    static constexpr int kEmpty = -1;

    /// Anything below 0 is the dim frame of an empty cell.
    void SetQuality(int quality);
    /// For what has a colour in place of a quality, such as a role's grade.
    void SetColor(Color color);

private:
    static constexpr Color kEmptyColor = Color::Hex(0x4157a8);

    void OnWake() override;
    void OnDrawState(DrawState&) override;

    Ref<Image> image;
    Color plain = kEmptyColor;
    bool isRainbow = false;
    bool showsRainbow = false;  ///< Which sprite the image has.
};

}  // namespace myriad
