#pragma once

#include <memory>
#include <vector>

#include "battle/roles/role_life.h"
#include "battle/roles/role_strikes.h"
#include "engine/core/template.h"
#include "engine/physics/rigidbody_2d.h"

namespace myriad {

class Animator;
class Bar;
class PathAgent;
class PerfabBullet;
class PerfabHomeLode;
class PerfabHomeMap;
class RoleBody;
class RoleData;
class RoleSkill;
class Text;
class UAVControl;
struct ConfigLodeItem;

/// One of the player's roles on the map. This class holds its states and its looks; its members do the rest.
class PerfabHomeRole final : public Component {
public:
    /// Also the value of the body animator's "status".
    enum emStatusRole {
        SR_Stand = 0,
        SR_RunToWork = 1,
        SR_RunToShip = 2,
        SR_Working = 5,
        SR_Dizziness = 6,
        SR_Flower_Skill = 8,  ///< The skill of any kind.
        SR_Death = 10,
    };

    /// Bodies are drawn facing left; these scales make one face a point to its right, and to its left.
    static constexpr Vec2 LeftRole{-1, 1};
    static constexpr Vec2 RightRole{1, 1};
    static Vec2 Facing(Vec2 from, Vec2 point) { return point.x > from.x ? LeftRole : RightRole; }

    PerfabHomeRole();
    ~PerfabHomeRole() override;

    Ref<Object> brave;  ///< Mirrored to face right; gets the one view of the role's kind.
    std::vector<Template<RoleBody>> roleBodys;  ///< By avatar.
    Ref<Bar> imageSlider;
    Ref<Object> gameObjectShieldSlider;
    Ref<Bar> imageShieldSlider;
    Ref<Object> gameObjectGoldSlider;  ///< Hidden in the template.
    Ref<Bar> iamgeGoldSlider;
    Ref<Text> textGoldSlider;
    Template<PerfabBullet> flowerBullet;
    Template<PerfabBullet> hunterBullet;
    Template<UAVControl> perfabUAV;
    Ref<Object> gameObjectBraveSkill;  ///< Hidden in the template.
    Ref<Object> gameObjectBraveSkillEffect;
    Ref<Animator> animatorBrave;  ///< Has the triggers "open" and "close"; hidden in the template.
    Template<> effectRobotSkill;
    Template<> effectAddBlood;
    Ref<Object> contentAddBlood;
    Template<> effectRoleDeath;
    Ref<Object> effectDizzy;
    // Added with the component.
    Ref<Rigidbody2D> rigidbody2D;
    Ref<PathAgent> aiPath;

    std::shared_ptr<RoleData> roleData;
    Ref<PerfabHomeMap> homeMap;
    RoleLife life{*this};
    RoleStrikes strikes{*this};
    std::unique_ptr<RoleSkill> skill;  ///< What its kind adds.
    Ref<RoleBody> localRoleBody;

    void Init(PerfabHomeMap& map, std::shared_ptr<RoleData> record);

    emStatusRole Status() const { return status; }
    bool isDeath() const { return status == SR_Death; }
    /// Whether it can be targeted and hurt.
    bool CanLook() const { return !isDeath(); }
    bool IsRobot() const;
    /// A brave in its skill: immune, and not stunned by area strikes.
    bool FreeSkill() const;
    BigInteger Power() const;
    /// The player's god roles of this kind.
    int CountRoleGodForKind() const;
    Vec2 Position() const { return rigidbody2D->Position(); }
    Vec2 PostionAttack() const;
    bool IsInReach(const PerfabHomeLode& monster) const;

    /// Negative for damage. Returns the change shown, 0 when nothing happened.
    BigInteger AddRoleHP(const BigInteger& change, HitCode code = HitCode::kPlain) {
        return life.AddRoleHP(change, code);
    }
    /// What it returns of a monster's strike `change`; both are negative.
    BigInteger ReAttackedPower(const BigInteger& change) const;
    /// Stuns it with the chance and for the time of that kind of monster.
    void RollDizzy(const ConfigLodeItem& attacker);
    void PlayDizzy(float time);
    void Relife();
    void PlayerDeath();
    void PlayAddBloodEffect();

    void DoStand() { Enter(SR_Stand); }
    void DoSkill() { Enter(SR_Flower_Skill); }
    void DoDeath();

    /// A code of `RoleCode`.
    void OnRoleEvent(int code);

    Ref<PerfabHomeLode> targetMonster;
    float distance_attacked = 0;
    bool isAreaShip = false;
    float time_flower_skill_lock = 0;  ///< While positive, a flower has promised it a heal.

private:
    void OnAttach() override;
    void OnFrame() override;
    void OnBeforeDraw() override;
    void OnDestroy() override;

    void Enter(emStatusRole next);
    void DoWork(int frame);
    void DoRun() { Enter(SR_RunToWork); }
    void DoRunShip() { Enter(SR_RunToShip); }
    void FaceTo(Vec2 point) { brave->scale = Facing(Position(), point); }
    float AnimatorSpeed() const;
    /// Seconds an attack takes.
    float SpeedAttack() const;

    void Act(float dt);
    void Stand();
    void RunToWork(float dt);
    void RunToShip();
    void LieDead(float dt);
    /// Opens a skill or an attack at the target; false when it has to come nearer first.
    bool Engage(PerfabHomeLode& target);
    void WalkTo(Rigidbody2D& goal, float stopDistance);
    void OnAttackEvent(int code);

    emStatusRole status = SR_Stand;
    float timeDead = 0;
    float timeDizzy = 0;
    float time_finder = 0;
};

}  // namespace myriad
