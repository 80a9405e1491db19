#include "engine/core/app_services.h"

#include <algorithm>

#include "engine/core/log.h"

namespace myriad {

bool AppServices::OpenUrl(std::string_view url) const {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    const bool isOneWord = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    if (!isWeb || !isOneWord) {
        LogError("Refused to open an address that is not http or https");
        return false;
    }
    return browser && browser(std::string(url));
}

}  // namespace myriad
