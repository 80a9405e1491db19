/*
 * Declares the node tree builders for the welcome and login scenes.
 */
#pragma once

#include "engine/ui/node.h"

namespace myriad {

Node WelcomeSceneLayout();
Node LoginSceneLayout();

}  // namespace myriad
