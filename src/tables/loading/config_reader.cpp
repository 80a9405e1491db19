/*
 * Fills one ConfigDescription from ten JSON files in a folder, gathering their faults in a single
 * list, so a broken file does not stop the later ones from being read.
 */
#include "tables/loading/config_reader.h"

#include "tables/loading/config_fields.h"
#include "tables/loading/record_reader.h"

namespace myriad {

std::vector<std::string> ReadConfigFiles(const std::filesystem::path& folder, ConfigDescription& config) {
    std::vector<std::string> faults;
    // The cap of 100 faults counts over all files, since they share the list.
    const auto read = [&](const char* file, auto& table) {
        ReadJsonFile(folder / file, table, FaultPath(file, faults));
    };
    read("instructions.json", config.instructionsConfig);
    read("music.json", config.musicConfig);
    read("evolution.json", config.evolutionConfig);
    read("names.json", config.nameGeneratorConfig);
    read("home.json", config.homeConfig);
    read("map.json", config.mapConfig);
    read("package.json", config.packageConfig);
    read("attribute.json", config.attributeConfig);
    read("collection.json", config.collectionConfig);
    read("explore.json", config.gameExplore);
    return faults;
}

}  // namespace myriad
