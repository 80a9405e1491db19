#pragma once

#include <vector>

#include "engine/core/template.h"
#include "state/save/save_cultivation_pet.h"

namespace myriad {

class EnemyBodyControl;

/// A pet that strolls about the garden in the body of its monster.
class PerfabBabyPetControl final : public Component {
public:
    /// A point of the lawn, in world units.
    static Vec2 RandomPostion();

    std::vector<Template<EnemyBodyControl>> bodys;  ///< By avatar.
    Ref<Object> body;                               ///< Flipped to face left or right.
    PetPtr saveCultivationPet;

private:
    static constexpr float speedmove = 0.2f;  ///< World units a second.

    void OnStart() override;
    void OnFrame() override;
    void Stand();
    void Walk();

    Ref<EnemyBodyControl> localBody;
    float time = 0;  ///< Seconds left standing.
    Vec2 posTarget{0, 0};
};

}  // namespace myriad
