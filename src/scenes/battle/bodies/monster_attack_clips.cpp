/*
 * Builds the clips with which monsters attack. Most share one timing: wind up until 0.34 s, land
 * at 0.46 s, hold until 0.62 s, finish at 1 s. Attack makes a bare clip with its two events,
 * Leaning adds the tilt of the figure, and Swing and Dash add further tracks to that clip in
 * place. The fuse and the two ultimates keep times of their own. The rules hear of a blow through
 * its event, so a pose and its event have to be moved together.
 */
#include "scenes/battle/bodies/monster_attack_clips.h"

#include "battle/bodies/clip_codes.h"
#include "scenes/battle/bodies/rig.h"

namespace myriad {
namespace {

using namespace limb;

// Moments of an ordinary attack, in seconds.
constexpr float kWound = 0.34f;
constexpr float kLands = 0.46f;
// Between kLands and this moment the pose stays as it landed, so that the blow can be read before
// the recovery.
constexpr float kHeld = 0.62f;
constexpr float kOver = 1;

// Whatever is built on this reports twice: `code` at 0.46 s and the end of the attack at 1 s.
Clip Attack(int code) { return Clip(kOver).Event(kLands, code).Event(kOver, MonsterCode::kAttackOver); }

/// Leans back, then `forward` degrees into the blow.
Clip Leaning(int code, float forward) {
    // The lean back is as wide as the one forward: 14 gives -14 degrees at 0.34 s, 14 from 0.46 to
    // 0.62 s, and 0 at the end.
    return Attack(code).Rotate(
        kFigure, {{kWound, -forward}, {kLands, forward, Ease::kIn}, {kHeld, forward}, {kOver, 0}});
}

/// `target` turns to `raised` degrees and comes down to `landed`.
void Swing(Clip& clip, const char* target, float raised, float landed) {
    // The last key brings the piece back to 0, so the clip ends in the rest pose.
    clip.Rotate(target,
                {{kWound, raised, Ease::kOut}, {kLands, landed, Ease::kIn}, {kHeld, landed}, {kOver, 0}});
}

// Forward is -x: the figure draws back by 0.16, shoots out to -0.45 and slides home. This moves
// the drawing inside the body, not the body's own root.
void Dash(Clip& clip) {
    clip.Move(
            kFigure,
            {{kWound, {0.16f, 0}}, {kLands, {-0.45f, 0.1f}, Ease::kIn}, {kHeld, {-0.3f, 0}}, {kOver, {0, 0}}})
        .Stretch(kFigure, {{kWound, {1.12f, 0.86f}}, {kLands, {0.95f, 1.08f}}, {kHeld, {1, 1}}})
        .Sound(kLands, "monsterhit");
}

/// A quick stroke that lands at `time`.
void AddIceStroke(Clip& clip, float time, int code, float raised) {
    // Keys run from 0.36 s before `time` to 0.3 s after it, so a `time` below 0.36 would put the
    // first one before the start of the clip.
    clip.Rotate(
            kArm,
            {{time - 0.36f, 0}, {time - 0.12f, raised, Ease::kOut}, {time, 80, Ease::kIn}, {time + 0.3f, 0}})
        .Rotate(kFigure, {{time - 0.12f, 0}, {time, 8, Ease::kIn}, {time + 0.3f, 0}})
        .Sound(time, "freeze")
        .Event(time, code);
}

}  // namespace

Clip LungeAttack() {
    Clip clip = Leaning(MonsterCode::kStrike, 14);
    Dash(clip);
    Swing(clip, kArm, -60, 20);
    return clip;
}

Clip KickAttack() {
    Clip clip = Leaning(MonsterCode::kStrike, 28);
    Dash(clip);
    Swing(clip, kFoot, 20, -70);
    return clip;
}

// The arms turn in opposite directions: with 115 the leading arm goes to -115 and the other to
// 115, and they land at 20 and -30. `raised` changes the height of the swing, not its timing.
Clip SlamAttack(float raised) {
    Clip clip = Leaning(MonsterCode::kStrike, 8);
    Swing(clip, kArm, -raised, 20);
    Swing(clip, kOffArm, raised, -30);
    return clip
        .Stretch(kFigure, {{kWound, {0.95f, 1.08f}}, {kLands, {1.1f, 0.88f}, Ease::kIn}, {kOver, {1, 1}}})
        .Sound(kLands, "slam");
}

Clip CleaveAttack() {
    Clip clip = Leaning(MonsterCode::kStrike, 7);
    Swing(clip, kArm, -65, 78);
    // The flourish is hidden until the blow lands. It starts there with no height, springs up to
    // full size by 0.62 s and folds flat again by the end.
    return clip.Show(kFlourish, {{kLands, true}})
        .Stretch(kFlourish, {{kLands, {0.5f, 0}, Ease::kStep},
                             {kHeld, {1, 1}, Ease::kOutBack},
                             {kOver, {0.8f, 0}, Ease::kIn}})
        .Sound(kLands, "freeze");
}

// Sends kShot instead of kStrike, so 0.46 s is the moment of release rather than of contact.
Clip ThrowAttack() {
    Clip clip = Leaning(MonsterCode::kShot, 10);
    Swing(clip, kHead, -18, 20);
    Swing(clip, kArm, -70, 25);
    return clip;
}

// Starts from Attack, not Leaning, since the figure stretches upward here and does not tilt. The
// arms swing the other way round from a slam: they dip first and are up when the code is sent.
Clip SummonAttack() {
    Clip clip = Attack(MonsterCode::kStrike);
    Swing(clip, kHead, 10, -22);
    Swing(clip, kArm, 20, -65);
    Swing(clip, kOffArm, -20, 65);
    return clip
        .Stretch(kFigure, {{kWound, {1.06f, 0.88f}}, {kLands, {0.97f, 1.1f}, Ease::kOut}, {kOver, {1, 1}}})
        .Sound(kWound, "bossborn");
}

// Loops and sends no kAttackOver, so nothing in the clip ends the attack. Each round of 0.4 s
// sends kBlink at 0.25 s, when the figure is reddest and largest.
Clip FuseAttack() {
    constexpr float kLit = 0.25f;
    return Clip::Loop(0.4f)
        .Tint(kFigure, {{kLit, Color::Hex(0xff4030), Ease::kIn}})
        .Scale(kFigure, {{kLit, 1.28f, Ease::kIn}})
        .Event(kLit, MonsterCode::kBlink);
}

// The figure crouches until 0.35 s, bursts upward by 0.6 s, hangs there until 1 s and sinks back.
// Its single event, kFireRain, comes at the very end, after the whole show.
Clip FireRainUltimate() {
    constexpr float kCrouched = 0.35f;
    constexpr float kErupts = 0.6f;
    constexpr float kSeconds = 1.2f;
    return Clip(kSeconds)
        .Move(kFigure, {{kCrouched, {0, -0.2f}},
                        {kErupts, {0, 0.5f}, Ease::kOutBack},
                        {1, {0, 0.5f}},
                        {kSeconds, {0, 0}}})
        .Rotate(kArm, {{kCrouched, 25}, {kErupts, -70, Ease::kOutBack}, {1, -70}, {kSeconds, 0}})
        .Rotate(kOffArm, {{kCrouched, -25}, {kErupts, 70, Ease::kOutBack}, {1, 70}, {kSeconds, 0}})
        .Stretch(kBack,
                 {{kCrouched, {0.9f, 0.7f}}, {kErupts, {1.2f, 1.45f}, Ease::kOutBack}, {kSeconds, {1, 1}}})
        .Show(kFlourish, {{kCrouched, true}})
        .Sound(kCrouched, "bossborn")
        .Event(kSeconds, MonsterCode::kFireRain);
}

// Three strokes, at 0.5, 1 and 1.6 s, each with a code of its own, and kIceOver at the end. The
// figure leaps before the third and comes down with it.
Clip TripleStrikeUltimate() {
    constexpr float kFirst = 0.5f;
    constexpr float kSecond = 1;
    constexpr float kThird = 1.6f;
    constexpr float kSeconds = 2;
    Clip clip(kSeconds);
    AddIceStroke(clip, kFirst, MonsterCode::kIceStrike1, -55);
    AddIceStroke(clip, kSecond, MonsterCode::kIceStrike2, -70);
    AddIceStroke(clip, kThird, MonsterCode::kIceStrike3, -95);
    // The flourish shrinks to nothing by each later stroke and springs up 0.12 s after each of the
    // three, larger every time: 0.8, 1.1, then 1.6. It is shown at scale 0, so nothing is seen
    // before the first burst.
    return clip.Move(kFigure, {{1.2f, {0, 0}}, {1.45f, {0, 0.6f}, Ease::kOut}, {kThird, {0, 0}, Ease::kIn}})
        .Show(kFlourish, {{kFirst, true}})
        .Scale(kFlourish, {{kFirst, 0, Ease::kStep},
                           {0.62f, 0.8f, Ease::kOutBack},
                           {kSecond, 0, Ease::kIn},
                           {1.12f, 1.1f, Ease::kOutBack},
                           {kThird, 0, Ease::kIn},
                           {1.72f, 1.6f, Ease::kOutBack},
                           {kSeconds, 0, Ease::kIn}})
        .Event(kSeconds, MonsterCode::kIceOver);
}

}  // namespace myriad
