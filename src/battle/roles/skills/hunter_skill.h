#pragma once

#include "battle/roles/skills/role_skill.h"

namespace myriad {

struct ConfigHunterSkill;

/// Piercing shots, and drones at intervals. A god hunter calls more and stronger ones.
class HunterSkill final : public RoleSkill {
public:
    explicit HunterSkill(PerfabHomeRole& role);

    void Update(float dt) override;
    bool TakesTurn() override;
    void Shoot(PerfabHomeLode& target) override;
    void CallUVAHelp() override;

private:
    float CDTimeHunterSkill() const;
    /// The most drones that all hunters together keep on the map; below 1 there is no limit.
    std::int64_t MaxUVA() const;

    const ConfigHunterSkill& configHunterSkill;
    float time_hunter_skill;  ///< Seconds to the next call.
};

}  // namespace myriad
