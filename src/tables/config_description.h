#pragma once

#include "engine/core/singleton.h"
#include "tables/attribute_config.h"
#include "tables/collection_config.h"
#include "tables/evolution_config.h"
#include "tables/explore_config.h"
#include "tables/home_config.h"
#include "tables/instructions_config.h"
#include "tables/map_config.h"
#include "tables/music_config.h"
#include "tables/name_config.h"
#include "tables/package_config.h"

namespace myriad {

/// The ten tables of design data. The app loads them (tables/config_loader.h) before any scene and
/// keeps them for longer than every scene, so a pointer to a row may be held for the whole game.
class ConfigDescription : public Singleton<ConfigDescription> {
public:
    /// Empty tables, which become the `Instance`.
    ConfigDescription();
    ~ConfigDescription();

    // The tables of `Instance`, which must exist.
    static const DescriptionInstructionsConfig& configInstructions() {
        return Instance()->instructionsConfig;
    }
    static const DescriptionMusicConfig& configMusics() { return Instance()->musicConfig; }
    static const DescriptionEvolutionConfig& configEvolution() { return Instance()->evolutionConfig; }
    static const DescriptionNameGeneratorConfig& configNameGenerator() {
        return Instance()->nameGeneratorConfig;
    }
    static const DescriptionHomeConfig& configHome() { return Instance()->homeConfig; }
    static const DescriptionMapConfig& configMap() { return Instance()->mapConfig; }
    static const DescriptionPackageConfig& configPackage() { return Instance()->packageConfig; }
    static const DescriptionAttributeConfig& configAttribute() { return Instance()->attributeConfig; }
    static const DescriptionCollectionConfig& configCollection() { return Instance()->collectionConfig; }
    static const DescriptionGameExploreConfig& configGameExplore() { return Instance()->gameExplore; }

    /// Builds every index and link. Call it again after adding, removing or renaming rows.
    void init();

    DescriptionInstructionsConfig instructionsConfig;
    DescriptionMusicConfig musicConfig;
    DescriptionEvolutionConfig evolutionConfig;
    DescriptionNameGeneratorConfig nameGeneratorConfig;
    DescriptionHomeConfig homeConfig;
    DescriptionMapConfig mapConfig;
    DescriptionPackageConfig packageConfig;
    DescriptionAttributeConfig attributeConfig;
    DescriptionCollectionConfig collectionConfig;
    DescriptionGameExploreConfig gameExplore;
};

}  // namespace myriad
