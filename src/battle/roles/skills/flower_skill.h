#pragma once

#include "battle/roles/skills/role_skill.h"
#include "engine/core/ref.h"

namespace myriad {

struct ConfigBufferItem;
struct ConfigFlowerSkill;

/// Shots that split and slow, and a heal. A god flower heals the whole team and binds monsters.
class FlowerSkill final : public RoleSkill {
public:
    explicit FlowerSkill(PerfabHomeRole& role);

    float ExtraReach() const override;
    void Update(float dt) override;
    void OnSkillFrame() override;
    void OnSkillOver() override;
    void Shoot(PerfabHomeLode& target) override;
    void OnShotArrived(PerfabHomeLode& monster) override;
    float GodBarFill() const override;

private:
    float CDTimeFlowerSkill() const;
    PerfabHomeRole* ChoosePatient() const;
    bool Bind(PerfabHomeLode& target);

    const ConfigFlowerSkill& configFlowerSkill;
    const ConfigBufferItem* flowerBufferItem;  ///< The slow of its shots; may be null.
    Ref<PerfabHomeRole> targetRoleFlower;
    float time_flower_skill = 0;  ///< Seconds since the last heal.
    float time_god_lock = 0;      ///< Seconds until it can bind again.
};

}  // namespace myriad
