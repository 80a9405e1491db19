/*
 * Defines a colour value with tinting by multiplication and linear blending; no result is clamped.
 */
#pragma once

#include <cstdint>

namespace myriad {

/// Channels from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
    // Reads red from the highest of the three bytes: 0xff8000 gives 1, about 0.5 and 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
                static_cast<float>(rgb & 0xff) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;

    float r = 1, g = 1, b = 1, a = 1;
};

// A `t` of 0 gives `from` and 1 gives `to`; values outside that range extrapolate.
constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace myriad
