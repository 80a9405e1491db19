#pragma once

#include <vector>

#include "battle/map/perfab_map.h"
#include "engine/core/template.h"

namespace myriad {

/// The layers of a map that take what a picture cannot hold itself.
struct PictureLayers {
    Ref<Object> standing;  ///< Obstacles go among the fighters, to be sorted with them.
    Ref<Object> weather;
};

/// Fire, forest, desert and ice: the order in which levels take them.
std::vector<Template<PerfabMap>> MapPictures(const PictureLayers& layers);

/// The light that each picture throws on the ship.
std::vector<Color> ShipTints();

}  // namespace myriad
