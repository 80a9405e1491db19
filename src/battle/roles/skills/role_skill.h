#pragma once

#include <memory>

#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabHomeLode;
class PerfabHomeRole;

/// What one kind of role adds to the state machine that all share. Each hook does nothing by default.
class RoleSkill {
public:
    static std::unique_ptr<RoleSkill> For(PerfabHomeRole& role);

    explicit RoleSkill(PerfabHomeRole& role) : role(role) {}
    virtual ~RoleSkill() = default;

    virtual float ExtraReach() const { return 0; }
    /// Per 10000 of the role's life.
    virtual int ShieldRate() const { return 0; }
    /// Added to the attack speed's factor of 1.
    virtual float Haste() const { return 0; }
    virtual bool IsBlessed() const { return false; }

    /// Every frame, in every state.
    virtual void Update(float dt) = 0;
    /// Asked of a standing role before it looks for a target; true when it does nothing else in this frame.
    virtual bool TakesTurn() { return false; }
    /// Asked of a role with a target; true when the skill has begun.
    virtual bool Open() { return false; }

    // The frames of the clips.

    virtual void OnSkillFrame() {}
    virtual void OnSkillOver() {}
    virtual void Shoot(PerfabHomeLode& /*target*/) {}
    virtual void CallUVAHelp() {}
    /// False when the combo has no strike of that number.
    virtual bool BeginStrike(int /*frame*/) { return true; }

    /// Of the strike being made, before bullets and critical hits change it.
    virtual BigInteger StrikePower() const;
    virtual void OnStrikeLanded() {}
    /// A homing shot has reached a monster that is still standing, dodged or not.
    virtual void OnShotArrived(PerfabHomeLode& /*monster*/) {}

    virtual bool ShowsGodBar() const;
    virtual float GodBarFill() const { return 1; }
    virtual int GodCount() const;

protected:
    /// A cool-down of the table, with the role's cut.
    float Shortened(float seconds) const;

    PerfabHomeRole& role;
};

}  // namespace myriad
