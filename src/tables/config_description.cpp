/*
 * Makes a new set of tables the shared instance and, once they are filled, builds their indexes.
 */
#include "tables/config_description.h"

namespace myriad {

ConfigDescription::ConfigDescription() { BecomeInstance(); }

ConfigDescription::~ConfigDescription() = default;

// The name generator and attribute tables have no step here.
void ConfigDescription::init() {
    instructionsConfig.init();
    musicConfig.init();
    evolutionConfig.init();
    homeConfig.init();
    mapConfig.init();
    packageConfig.init();
    collectionConfig.init();
    gameExplore.init();
}

}  // namespace myriad
