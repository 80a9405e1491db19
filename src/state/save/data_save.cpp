/*
 * Resets the level and money for a new run and supplies missing user ids.
 */
#include "state/save/data_save.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/random.h"

namespace myriad {
namespace {

/// 32 hexadecimal digits of a random (version 4) GUID.
std::string NewGuid() {
    // Sets the thirteenth digit to 4, the GUID's version.
    const std::uint64_t high = (RuleRandom().Bits() & ~0xf000ULL) | 0x4000;
    // The top two bits become 10, the GUID variant, so the seventeenth digit is 8 to b.
    const std::uint64_t low = RuleRandom().Bits() >> 2 | 1ULL << 63;
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace

void DataSave::InitEvolution(std::int64_t startMap) {
    constexpr int kCycle = SaveEvolution::kMapPoints;
    std::int64_t level = std::max<std::int64_t>(startMap, 0);
    // No choice gives -1, which leaves the level alone.
    const int mapKind = saveEvolution.mapPoint - 1;
    if (mapKind >= 0 && level > kCycle && level % kCycle != mapKind) level += mapKind - kCycle;
    saveGameBase.gameWave = level;
    saveGameBase.money = 0;
}

void DataSave::CheckUserID() {
    if (userid.size() < 2) userid = NewGuid();
}

}  // namespace myriad
