/*
 * Short access to the pet rules, read-only, and to the saved pet record, which callers change in
 * place through the reference.
 */
#pragma once

#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

inline const ConfigGameCultivationConfig& PetRules() {
    return ConfigDescription::configGameExplore().GameCultivationConfig;
}

inline SaveGameCultivation& PetSave() { return GameState().saveGameCultivation(); }

}  // namespace myriad
