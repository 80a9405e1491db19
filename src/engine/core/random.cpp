/*
 * Expands one seed into four words of state, which `Bits` advances on each draw. The other methods
 * shape those draws, so the same calls in the same order repeat the same results.
 */
#include "engine/core/random.h"

#include <bit>

namespace myriad {

Random::Random(std::uint64_t seed) {
    // SplitMix64 spreads the seed, so that neighbouring seeds share nothing.
    for (std::uint64_t& word : state) {
        seed += 0x9e3779b97f4a7c15;
        word = (seed ^ seed >> 30) * 0xbf58476d1ce4e5b9;
        word = (word ^ word >> 27) * 0x94d049bb133111eb;
        word ^= word >> 31;
    }
}

std::uint64_t Random::Bits() {
    const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    const std::uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 45);
    return result;
}

std::int64_t Random::Range64(std::int64_t min, std::int64_t max) {
    // Returns early because `Index(0)` would divide by zero.
    if (min == max) return min;
    // Unsigned arithmetic keeps the widest ranges from overflowing.
    const auto from = static_cast<std::uint64_t>(min);
    const auto to = static_cast<std::uint64_t>(max);
    return static_cast<std::int64_t>(min < max ? from + Index(to - from) : from - Index(from - to));
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

std::size_t Random::Index(std::size_t count) {
    // Draws below this would favour the low indexes.
    const std::uint64_t biased = -count % count;
    std::uint64_t bits = Bits();
    while (bits < biased) bits = Bits();
    return bits % count;
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace myriad
