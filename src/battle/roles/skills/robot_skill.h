#pragma once

#include "battle/roles/skills/role_skill.h"

namespace myriad {

struct ConfigRobotSkill;

/// A shield, and an arc that pulls monsters in, hurts them, draws their anger and mends the shield.
class RobotSkill final : public RoleSkill {
public:
    explicit RobotSkill(PerfabHomeRole& role);

    int ShieldRate() const override;
    void Update(float dt) override { timeRoboteCD += dt; }
    bool Open() override;
    void OnSkillFrame() override;
    void OnSkillOver() override { timeRoboteCD = 0; }

private:
    float CDTimeRobotSkill() const;

    const ConfigRobotSkill& configRobotSkill;
    float timeRoboteCD = 0;  ///< Seconds since the last arc.
};

}  // namespace myriad
