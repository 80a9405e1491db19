#pragma once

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
class ConfigDescription {
public:
    /// Empty tables, which become the `Instance`.
    ConfigDescription();
    ~ConfigDescription();
    ConfigDescription(const ConfigDescription&) = delete;
    ConfigDescription& operator=(const ConfigDescription&) = delete;

    /// The live tables, or null.
    static ConfigDescription* Instance();

    // The tables of `Instance`, which must exist.
    static const DescriptionInstructionsConfig& configInstructions();
    static const DescriptionMusicConfig& configMusics();
    static const DescriptionEvolutionConfig& configEvolution();
    static const DescriptionNameGeneratorConfig& configNameGenerator();
    static const DescriptionHomeConfig& configHome();
    static const DescriptionMapConfig& configMap();
    static const DescriptionPackageConfig& configPackage();
    static const DescriptionAttributeConfig& configAttribute();
    static const DescriptionCollectionConfig& configCollection();
    static const DescriptionGameExploreConfig& configGameExplore();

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
