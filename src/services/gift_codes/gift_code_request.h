#pragma once

#include <functional>
#include <string>
#include <vector>

namespace myriad {

/// The redemption of one gift code. It belongs to no screen: once the service has spent the code, its
/// answer is acted on whatever the player has closed meanwhile.
struct GiftCodeRequest {
    /// Gets the codes of the gift table that a rightly signed answer grants, in their order.
    std::function<void(const std::vector<std::string>& keys)> openGifts;
    /// Runs when the service has taken the request, whatever its answer holds.
    std::function<void()> onAnswered;

    /// Sends the code that the player typed. A failure ends in a toast, or in silence when the answer
    /// cannot be read.
    void StartRequest(const std::string& giftCode) const;

private:
    void TranslateGiftCode(const std::string& text) const;
};

}  // namespace myriad
