/*
 * Tints an image whenever its draw state is taken, with either one plain colour or a shimmer that
 * follows real time. The setters just store the choice, so of several calls between two draws the
 * last one counts. The drawing step then applies it.
 */
#include "ui/widgets/quality_frame.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace myriad {
namespace {

// White, green, blue, purple, orange, red, gold, jade, cyan.
constexpr std::array kQualityColors{Color::Hex(0xdfe6f7), Color::Hex(0x58d068), Color::Hex(0x4aa3ff),
                                    Color::Hex(0xb06bff), Color::Hex(0xff9a2e), Color::Hex(0xff4f5e),
                                    Color::Hex(0xffdf4d), Color::Hex(0x2fe6a8), Color::Hex(0x5ff2ff)};

/// Lets the hues of the rainbow frame brighten in turn.
Color Shimmer(double seconds) {
    constexpr double kRadiansASecond = 2.5;
    constexpr double kThirdOfATurn = 2.0944;
    const auto channel = [seconds](int index) {
        return static_cast<float>(0.87 + 0.13 * std::sin(seconds * kRadiansASecond + index * kThirdOfATurn));
    };
    return {channel(0), channel(1), channel(2)};
}

}  // namespace

void QualityFrame::SetQuality(int quality) {
    // Nine plain colours cover 0 to 8, so 9 and above turn to the rainbow and never index the
    // array.
    isRainbow = quality >= std::ssize(kQualityColors);
    plain = quality < 0 || isRainbow ? kEmptyColor : kQualityColors[quality];
}

void QualityFrame::SetColor(Color color) {
    isRainbow = false;
    plain = color;
}

void QualityFrame::OnWake() { image = Owner().Get<Image>(); }

void QualityFrame::OnDrawState(DrawState&) {
    // The exchange stores the new state while it compares the old one, so the sprite is set just
    // when the kind of frame changes.
    if (std::exchange(showsRainbow, isRainbow) != isRainbow) {
        image->SetSprite(isRainbow ? "ui/frame_rainbow" : "ui/frame");
    }
    image->style.color = isRainbow ? Shimmer(Time::RealNow()) : plain;
}

}  // namespace myriad
