#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace myriad {

/// The addresses that screens open in the browser, from the settings file. A link that is empty is hidden.
struct WebLinks : Singleton<WebLinks> {
    WebLinks() { BecomeInstance(); }

    std::string group;  ///< The players' group.
    std::string privacy;
    std::string account;
};

}  // namespace myriad
