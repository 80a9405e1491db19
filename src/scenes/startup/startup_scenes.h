#pragma once

#include <string_view>

#include "engine/ui/node.h"

namespace myriad {

Node WelcomeSceneLayout();
/// The privacy text links to `privacyUrl` unless that is empty.
Node LoginSceneLayout(std::string_view privacyUrl);

}  // namespace myriad
