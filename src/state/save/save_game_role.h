#pragma once

#include <array>

#include "state/save/save_game_tool.h"

namespace myriad {

struct SaveNewRoleOne;

/// One hired role.
struct SaveRoleBase {
    int kind = 0;   ///< The avatar + 1; 0 is the table's default role.
    int level = 0;  ///< Stars.
    int character = 0;
    int power_level = 0;
    int energy_level = 0;
    int agile_level = 0;
    int grow = 0;         ///< The quality grade.
    int AttackSpeed = 0;  ///< Milliseconds added to the kind's attack interval.
    int DoublePercent = 0;
    int DoubleValue = 0;
    int indexEquip = 0;
    std::array<std::shared_ptr<SaveGameTool>, kEquipSlots> roleGameTools;  ///< Null where nothing is worn.

    /// Becomes the offered candidate, without levels or equipment.
    void Copy(const SaveNewRoleOne& offer);
    int CountEquipts() const;
};

struct SaveGameRole {
    std::vector<int> listRoleRoleCharacter;
    std::vector<std::shared_ptr<SaveRoleBase>> listRoleBase;

    /// Adds the starting role to an empty team.
    void initGame();
};

}  // namespace myriad
