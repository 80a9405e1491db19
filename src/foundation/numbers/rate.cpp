#include "foundation/numbers/rate.h"

#include "foundation/text/format.h"

namespace myriad {

std::string RateToPercentText(std::int64_t rate) {
    // Unsigned, so that the lowest rate has a magnitude too.
    const std::uint64_t magnitude =
        rate < 0 ? 0 - static_cast<std::uint64_t>(rate) : static_cast<std::uint64_t>(rate);
    return Format("{0}{1}.{2:D2}%", rate < 0 ? "-" : "", magnitude / kRatePerPercent,
                  magnitude % kRatePerPercent);
}

}  // namespace myriad
