#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/name_index.h"

namespace myriad {

/// The tunes, by their names under Audio/Sound.
struct ConfigGameSound {
    std::vector<std::string> gameMapSound;  ///< By map picture.
    std::string simGameRicher;              ///< Both mini-games.
};

struct ConfigGameEffectItem {
    std::string name;        ///< What the code asks for.
    std::string effectPath;  ///< The clip under Audio/Effect.
};

struct ConfigGameEffect {
    std::vector<ConfigGameEffectItem> trees;
    NameIndex<ConfigGameEffectItem> mapTree;

    /// The path of an effect; empty for an unknown name.
    std::string SoundEffect(std::string_view name) const {
        const ConfigGameEffectItem* effect = mapTree.Find(name);
        return effect ? effect->effectPath : std::string();
    }
};

/// music.json
struct DescriptionMusicConfig {
    ConfigGameSound configGameSound;
    ConfigGameEffect configSoundEffect;

    void init() { configSoundEffect.mapTree.Rebuild(configSoundEffect.trees, &ConfigGameEffectItem::name); }
    std::string SoundEffect(std::string_view name) const { return configSoundEffect.SoundEffect(name); }
};

}  // namespace myriad
