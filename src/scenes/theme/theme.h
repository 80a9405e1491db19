#pragma once

// Everything that a layout is made of.

#include "engine/ui/nodes.h"
#include "scenes/theme/controls.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/surfaces.h"
#include "scenes/theme/texts.h"
#include "scenes/theme/windows.h"
