/*
 * Builds the clips and the animator's states for the four kinds of role. CommonStates supplies
 * standing, both runs, dizziness and death; each public function adds its own attacks and, but for
 * the hunter, a skill. Swing and Shot hold the tracks and events that several attacks share.
 * Events mark when a blow, shot or skill takes effect and when it is over, and the clips' poses
 * are timed to them. SR_Flower_Skill is the status for the skills of brave and robot too, not just
 * the flower's.
 */
#include "scenes/battle/bodies/role_clips.h"

#include "battle/bodies/clip_codes.h"
#include "battle/roles/perfab_home_role.h"
#include "scenes/battle/bodies/gaits.h"
#include "scenes/battle/bodies/rig.h"

namespace myriad {
namespace {

using namespace limb;
using Role = PerfabHomeRole;

constexpr char kStatus[] = "status";

constexpr float kStride = 0.5f;
/// On the way to a fight the animator's speed is divided by the kind's pace, in units a second.
constexpr float kUsualPace = 2.2f;

// The brave's animator runs at twice the speed of the others'.
constexpr float kSwing = 2.0f / 3;
// In the clip's own time. At the brave's double speed the blow lands after 0.15 s and the swing is
// over after a third of a second.
constexpr float kSwingLands = 0.3f;
constexpr float kSwingRaised = 0.18f;

constexpr float kAttack = 1;
constexpr float kSkill = 0.8f;
// Both skill clips take effect at this moment, halfway through.
constexpr float kSkillLands = 0.4f;

Clip Dizzy() {
    return Clip::Loop(0.9f)
        .Rotate(kFigure, {{0, -7}, {0.45f, 7}})
        .Rotate(kHead, {{0, 9}, {0.45f, -9}})
        .Rotate(kArm, {{0, 35}});
}

// The tracks do not lead back to rest, so the clip ends with the role on its back, tinted and
// partly transparent. It sends no event.
Clip Fall() {
    return Clip(0.6f)
        .Rotate(kFigure, {{0.45f, -84, Ease::kOutBounce}})
        .Move(kFigure, {{0.15f, {-0.1f, 0.45f}, Ease::kOut}, {0.4f, {-0.5f, 0.2f}, Ease::kIn}})
        .Rotate(kArm, {{0.4f, 50}})
        .Tint(kLook, {{0.6f, Color::Hex(0x9aa6d8, 0.75f)}})
        .Sound(0, "roledeath");
}

/// Strike number `frame` of the combo: the sword goes from `raised` to `followed` degrees.
Clip Swing(int frame, float raised, float followed, int endCode) {
    // The strike's code carries its number: frame 2 sends kStrike + 2. The slash is visible from
    // 0.24 to 0.56 s, around the landing at 0.3 s, and turns by a third of the arm's angles: for a
    // chop from -55 to 75, from about -18 to 25.
    return Clip(kSwing)
        .Rotate(kArm, {{kSwingRaised, raised, Ease::kOut},
                       {kSwingLands, followed, Ease::kIn},
                       {0.45f, followed},
                       {kSwing, 0}})
        .Rotate(kFigure, {{kSwingRaised, -8}, {kSwingLands, 12, Ease::kIn}, {kSwing, 0}})
        .Move(kFigure, {{kSwingRaised, {0.08f, 0}}, {kSwingLands, {-0.22f, 0}, Ease::kIn}, {kSwing, {0, 0}}})
        .Rotate(kBack, {{kSwingLands, 22}, {kSwing, 0}})
        .Show(kFlourish, {{0.24f, true}, {0.56f, false}})
        .Fade(kFlourish, {{0.36f, 1}, {0.56f, 0}})
        .Rotate(kFlourish, {{0.24f, raised / 3}, {0.5f, followed / 3, Ease::kOut}})
        .Sound(kSwingRaised, "sword")
        .Event(kSwingLands, RoleCode::kStrike + frame)
        .Event(kSwing, endCode);
}

// The first two strokes end with kComboStep plus their own number, the third with kComboOver. The
// rules can tell by this whether the combo goes on.
Clip Chop() { return Swing(0, -55, 75, RoleCode::kComboStep); }

// The angles are reversed: the sword starts low, at 95, and is drawn up to -35.
Clip Uppercut() { return Swing(1, 95, -35, RoleCode::kComboStep + 1); }

Clip LeapingChop() {
    return Swing(2, -85, 90, RoleCode::kComboOver)
        .Move(kFigure, {{kSwingRaised, {0, 0.45f}, Ease::kOut}, {kSwingLands, {0, 0}, Ease::kIn}})
        .Scale(kFlourish, {{0, 1.35f}});
}

// A combo of one blow: it sends kStrike as number 0 and closes with kComboOver. The fist shoots
// forward and swells to 1.45 as it lands, which makes the short arm seem to reach its target.
Clip Punch() {
    constexpr float kDrawn = 0.3f;
    constexpr float kLands = 0.42f;
    return Clip(kAttack)
        .Move(kArm, {{kDrawn, {0.22f, 0.05f}},
                     {kLands, {-0.4f, 0.08f}, Ease::kIn},
                     {0.6f, {-0.3f, 0.06f}},
                     {0.9f, {0, 0}}})
        .Scale(kArm, {{kDrawn, 1}, {kLands, 1.45f, Ease::kIn}, {0.9f, 1}})
        .Rotate(kArm, {{kLands, -30}, {0.9f, 0}})
        .Rotate(kFigure, {{kDrawn, -10}, {kLands, 12, Ease::kIn}, {0.9f, 0}})
        .Move(kFigure, {{kDrawn, {0.1f, 0}}, {kLands, {-0.18f, 0}, Ease::kIn}, {0.9f, {0, 0}}})
        .Sound(kLands, "punch")
        .Event(kLands, RoleCode::kStrike)
        .Event(kAttack, RoleCode::kComboOver);
}

/// A ranged attack that lets go, with a flash, at `fired`.
Clip Shot(float fired) {
    // The clip lasts 1 s whatever `fired` is; the flash takes the 0.16 s after it, so a shot at
    // 0.4 s flashes until 0.56 s. Callers add the pose and should build it around the same moment.
    return Clip(kAttack)
        .Show(kFlourish, {{fired, true}, {fired + 0.16f, false}})
        .Scale(kFlourish, {{fired, 1.2f}, {fired + 0.16f, 0.4f, Ease::kIn}})
        .Event(fired, RoleCode::kShot)
        .Event(kAttack, RoleCode::kShotOver);
}

// The arm is drawn back until 0.28 s and comes down just as the shot leaves, at 0.4 s.
Clip Cast() {
    constexpr float kFired = 0.4f;
    return Shot(kFired)
        .Rotate(kArm, {{0.28f, -28}, {kFired, 26, Ease::kIn}, {0.6f, 20}, {0.9f, 0}})
        .Rotate(kFigure, {{0.28f, -6}, {kFired, 7, Ease::kIn}, {0.9f, 0}})
        .Rotate(kHead, {{0.28f, -6}, {0.5f, 5}, {0.9f, 0}});
}

// The recoil follows the shot: at 0.3 s the arm is still level, and 0.06 s later it is thrown back
// and up.
Clip Fire() {
    constexpr float kFired = 0.3f;
    constexpr float kKicked = 0.36f;
    return Shot(kFired)
        .Move(kArm, {{kFired, {-0.04f, 0.05f}}, {kKicked, {0.14f, 0.07f}, Ease::kOut}, {0.8f, {0, 0}}})
        .Rotate(kArm, {{kFired, 0}, {kKicked, -16, Ease::kOut}, {0.8f, 0}})
        .Rotate(kFigure, {{kFired, 3}, {kKicked, -7, Ease::kOut}, {0.8f, 0}});
}

/// Crouches, then springs up with both arms raised.
Clip Skill(std::string sound) {
    // The effect comes at the top of the jump, at 0.4 s, and the end is reported at 0.8 s, when
    // the arms are down again.
    return Clip(kSkill)
        .Stretch(kFigure, {{0.18f, {1.12f, 0.84f}}, {kSkillLands, {0.94f, 1.1f}, Ease::kOut}, {0.7f, {1, 1}}})
        .Move(kFigure, {{0.18f, {0, 0}}, {kSkillLands, {0, 0.35f}, Ease::kOut}, {0.65f, {0, 0}, Ease::kIn}})
        .Rotate(kArm, {{0.18f, 20}, {kSkillLands, -40, Ease::kOutBack}, {0.6f, -40}, {kSkill, 0}})
        .Rotate(kOffArm, {{0.18f, -10}, {kSkillLands, 70, Ease::kOutBack}, {kSkill, 0}})
        .Sound(0.2f, std::move(sound))
        .Event(kSkillLands, RoleCode::kSkill)
        .Event(kSkill, RoleCode::kSkillOver);
}

/// Jumps and brings both fists down on what the pull has gathered.
Clip GroundSlam() {
    // Sends the same two codes at the same times as Skill, but here 0.4 s is the moment of
    // landing, not the top of the jump. The figure flattens right after it, at 0.46 s, and springs
    // back.
    constexpr float kTop = 0.26f;
    return Clip(kSkill)
        .Move(kFigure, {{kTop, {0, 0.7f}, Ease::kOut}, {kSkillLands, {0, 0}, Ease::kIn}})
        .Stretch(kFigure, {{kSkillLands, {0.95f, 1.08f}},
                           {0.46f, {1.22f, 0.76f}, Ease::kOut},
                           {kSkill, {1, 1}, Ease::kOutBack}})
        .Rotate(kArm, {{kTop, -110}, {kSkillLands, 20, Ease::kIn}, {kSkill, 0}})
        .Rotate(kOffArm, {{kTop, 110}, {kSkillLands, -20, Ease::kIn}, {kSkill, 0}})
        .Sound(0, "pull")
        .Event(kSkillLands, RoleCode::kSkill)
        .Event(kSkill, RoleCode::kSkillOver);
}

// Appears at once, then swells a little and fades out over 0.3 s. It touches nothing but the
// shield, so it can run over any other motion.
Clip ShieldGlint() {
    return Clip(0.3f)
        .Show(kRobotShield, {{0, true}})
        .Fade(kRobotShield, {{0.3f, 0, Ease::kIn}})
        .Scale(kRobotShield, {{0.3f, 1.1f, Ease::kOut}});
}

// Returned by value, so each kind extends a set of its own. The first layer is still open, and
// states that depend on `status` have to be added before a NextLayer.
AnimatorController CommonStates() {
    AnimatorController states;
    states.Blend(0.08f);
    states.State("stand", Breathe(1.6f)).When(kStatus, Role::SR_Stand);
    // The shorter cycle makes up for the slowed animator: 0.5 / 2.2 is about 0.23 s, which at a
    // pace of 2.2 plays in 0.5 s again, the same stride as on the way to the ship.
    states.State("runToWork", Walk(kStride / kUsualPace)).When(kStatus, Role::SR_RunToWork);
    states.State("runToShip", Walk(kStride)).When(kStatus, Role::SR_RunToShip);
    states.State("dizzy", Dizzy()).When(kStatus, Role::SR_Dizziness);
    states.State("death", Fall()).When(kStatus, Role::SR_Death);
    return states;
}

}  // namespace

AnimatorControllerPtr BraveStates() {
    AnimatorController states = CommonStates();
    // The three strokes share one status, and `frame` picks among them. Its values have to agree
    // with the numbers given to Swing, or the codes sent would belong to another stroke.
    states.State("chop", Chop()).When(kStatus, Role::SR_Working).And("frame", 0);
    states.State("uppercut", Uppercut()).When(kStatus, Role::SR_Working).And("frame", 1);
    states.State("leap", LeapingChop()).When(kStatus, Role::SR_Working).And("frame", 2);
    states.State("skill", Skill("blessing")).When(kStatus, Role::SR_Flower_Skill);
    return states.Share();
}

AnimatorControllerPtr FlowerStates() {
    AnimatorController states = CommonStates();
    // No condition on `frame`: the same cast serves for every attack.
    states.State("cast", Cast()).When(kStatus, Role::SR_Working);
    states.State("skill", Skill("heal")).When(kStatus, Role::SR_Flower_Skill);
    return states.Share();
}

AnimatorControllerPtr RobotStates() {
    AnimatorController states = CommonStates();
    states.State("punch", Punch()).When(kStatus, Role::SR_Working);
    states.State("skill", GroundSlam()).When(kStatus, Role::SR_Flower_Skill);
    states.NextLayer();
    states.State("plain");
    // No parameter leads here, and it falls back to "plain" by itself. On its own layer the glint
    // does not interrupt a punch or a run.
    states.State("Shield", ShieldGlint()).Then("plain");
    return states.Share();
}

// There is no state for SR_Flower_Skill: the hunter just shoots.
AnimatorControllerPtr HunterStates() {
    AnimatorController states = CommonStates();
    states.State("fire", Fire()).When(kStatus, Role::SR_Working);
    return states.Share();
}

}  // namespace myriad
