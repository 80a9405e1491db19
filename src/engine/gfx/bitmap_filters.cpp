/*
 * Filters pictures on the CPU by averaging or spreading neighbouring pixels. `Halved` and
 * `SpreadEdgeColors` weight colours by alpha through `ColorMean`, so that the hidden colour of
 * transparent pixels does not leak into visible ones. Reads beyond an edge go through `Nearest`,
 * which repeats the edge pixel and needs a picture that is not empty.
 */
#include "engine/gfx/bitmap_filters.h"

#include <algorithm>
#include <cmath>

namespace myriad {
namespace {

/// Adds up pixels, each counting as much as it is opaque.
class ColorMean {
public:
    void Add(Pixel pixel) {
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        weight += pixel.a;
    }

    int Weight() const { return weight; }

    Pixel WithAlpha(int alpha) const {
        // With nothing visible there is no colour to average, and `Channel` would divide by zero.
        if (weight == 0) return {};
        return {Channel(red), Channel(green), Channel(blue), static_cast<std::uint8_t>(alpha)};
    }

private:
    // Adding half the weight rounds to the nearest value instead of down.
    std::uint8_t Channel(int sum) const { return static_cast<std::uint8_t>((sum + weight / 2) / weight); }

    int red = 0;
    int green = 0;
    int blue = 0;
    int weight = 0;
};

Pixel Nearest(const Bitmap& picture, int x, int y) {
    return picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
}

}  // namespace

Bitmap Halved(const Bitmap& picture) {
    Bitmap half({(picture.Width() + 1) / 2, (picture.Height() + 1) / 2});
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            ColorMean mean;
            for (int corner = 0; corner < 4; ++corner) {
                // At an odd width the last column counts twice: a width of 5 gives 3 pixels, and
                // the third reads x = 4 and x = 5, which is clamped to 4.
                mean.Add(Nearest(picture, 2 * x + corner % 2, 2 * y + corner / 2));
            }
            half.At(x, y) = mean.WithAlpha((mean.Weight() + 2) / 4);
        }
    }
    return half;
}

Bitmap Framed(const Bitmap& picture) {
    Bitmap framed({picture.Width() + 2, picture.Height() + 2});
    for (int y = 0; y < framed.Height(); ++y) {
        for (int x = 0; x < framed.Width(); ++x) framed.At(x, y) = Nearest(picture, x - 1, y - 1);
    }
    return framed;
}

void SpreadEdgeColors(Bitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a != 0) continue;
            ColorMean mean;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) mean.Add(Nearest(picture, x + dx, y + dy));
            }
            // Alpha stays 0, so a pixel filled here weighs nothing in the means of later ones.
            // That makes it possible to work in place, and colour spreads by one pixel only.
            picture.At(x, y) = mean.WithAlpha(0);
        }
    }
}

// An opaque pixel covers others nearer than radius + 1. For a radius of 2.5 the margin is 3: at
// distance 3 the coverage is 255 * -0.5 + 255, about 128, and at distance 4 it is below zero.
int OutlineMargin(float radius) { return static_cast<int>(radius) + 1; }

Bitmap Outlined(const Bitmap& picture, float radius) {
    const int margin = OutlineMargin(radius);
    const int span = 2 * margin + 1;

    // A pixel of alpha A holds an edge A - 1/2 beyond its centre, so it covers a pixel at distance D
    // by radius - D + A. The brush holds radius - D.
    std::vector<int> brush;
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            brush.push_back(static_cast<int>(255 * (radius - std::hypot(dx, dy))));
        }
    }

    Bitmap outline({picture.Width() + 2 * margin, picture.Height() + 2 * margin}, {255, 255, 255, 0});
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const int alpha = picture.At(x, y).a;
            // The skip is needed for the result too: the middle of the brush is positive, so a
            // transparent pixel would otherwise paint an outline of its own.
            if (alpha == 0) continue;
            for (int row = 0; row < span; ++row) {
                for (int column = 0; column < span; ++column) {
                    std::uint8_t& covered = outline.At(x + column, y + row).a;
                    const int reach = brush[row * span + column] + alpha;
                    // The lower bound is what is already there, so overlapping stamps keep the
                    // strongest coverage and do not add up.
                    covered = static_cast<std::uint8_t>(std::clamp<int>(reach, covered, 255));
                }
            }
        }
    }
    return outline;
}

}  // namespace myriad
