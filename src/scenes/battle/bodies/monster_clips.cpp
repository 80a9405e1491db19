/*
 * Builds the animator's states for each kind of monster. RepertoireOf picks what differs between
 * kinds, and MonsterStates adds birth, flinch, revival and death, then ties each motion to a value
 * of `status`. A second layer tints the figure without disturbing its motion, and kinds with wings
 * or flames that beat all the time get a third. One-off clips such as birth, flinch and death
 * report their end by an event, which tells the rules that they may move on.
 */
#include "scenes/battle/bodies/monster_clips.h"

#include <optional>
#include <stdexcept>

#include "battle/bodies/clip_codes.h"
#include "battle/monsters/home_lode_base.h"
#include "scenes/battle/bodies/gaits.h"
#include "scenes/battle/bodies/monster_attack_clips.h"
#include "scenes/battle/bodies/rig.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

using namespace limb;
using Monster = HomeLodeBase;

// The animator's parameter that selects the state on the first layer.
constexpr char kStatus[] = "status";
constexpr Color kStung = Color::Hex(0xffa8a8);
constexpr Color kFury = Color::Hex(0xff5a5a);

// Decides between the two births and the two deaths; everything else comes from the repertoire
// itself.
enum class Stature { kCommon, kBoss };

/// What sets one kind's motion apart.
struct Repertoire {
    Clip stand;
    Clip run;
    Clip attack;
    Stature stature = Stature::kCommon;
    // Left empty, the kind gets no state for SM_UltimateSkills.
    std::optional<Clip> ultimate;
    std::optional<Clip> flutter;  ///< Plays all the time, over everything else.
};

// The growth is on kLook, so the shadow grows too; the hop is on kFigure, so the shadow stays on
// the ground. The height shoots past to 1.25 and is squashed to 0.88 on landing before it settles
// at 1.
Clip Sprout() {
    return Clip(0.6f)
        .Stretch(
            kLook,
            {{0, {0.3f, 0}}, {0.25f, {0.85f, 1.25f}, Ease::kOut}, {0.4f, {1.12f, 0.88f}}, {0.6f, {1, 1}}})
        .Move(kFigure, {{0.22f, {0, 0.3f}, Ease::kOut}, {0.38f, {0, 0}, Ease::kIn}})
        .Event(0.6f, MonsterCode::kBornOver);
}

/// Throws up its arms and shakes from `start` for half a second.
Clip Roar(Clip clip, float start) {
    // The roar takes half a second, so the clip passed in has to last at least until start + 0.5.
    // Both callers fit exactly: 0.7 in 1.2 s, and 1 in 1.5 s.
    const float end = start + 0.5f;
    return clip.Rotate(kArm, {{start, 0}, {start + 0.15f, -50, Ease::kOut}, {end - 0.12f, -50}, {end, 0}})
        .Rotate(kOffArm, {{start, 0}, {start + 0.15f, 50, Ease::kOut}, {end - 0.12f, 50}, {end, 0}})
        .Rotate(kHead, {{start, 0}, {start + 0.12f, -7}, {start + 0.22f, 5}, {start + 0.32f, -5}, {end, 0}})
        .Scale(kFigure, {{start, 1}, {start + 0.15f, 1.1f, Ease::kOut}, {end, 1}})
        .Sound(start, "bossborn");
}

// Rises out of a dark tint until 0.7 s, then roars. The birth is over when the roar is, at 1.2 s.
Clip Emerge() {
    return Roar(Clip(1.2f), 0.7f)
        .Stretch(kLook, {{0, {0.4f, 0}}, {0.7f, {1, 1}, Ease::kOutBack}})
        .Tint(kLook, {{0, Color::Hex(0x2a1666)}, {0.3f, Color::Hex(0x2a1666)}, {0.8f, Color{}}})
        .Event(1.2f, MonsterCode::kBornOver);
}

// Slumps and greys, lies low until 0.8 s, and is upright at 1 s. Two events part the moments:
// kRevived when it stands again, kReviveOver after the roar, at 1.5 s.
Clip Revive() {
    constexpr float kRisen = 1;
    return Roar(Clip(1.5f), kRisen)
        .Stretch(kLook, {{0.3f, {1.15f, 0.55f}, Ease::kOutBounce},
                         {0.8f, {1.15f, 0.5f}},
                         {kRisen, {1, 1}, Ease::kOutBack}})
        .Tint(kLook,
              {{0.3f, Color::Hex(0x555b78)}, {0.7f, Color::Hex(0x555b78)}, {kRisen, kFury}, {1.5f, Color{}}})
        .Event(kRisen, MonsterCode::kRevived)
        .Event(1.5f, MonsterCode::kReviveOver);
}

// The knock takes 0.05 s and the recovery the remaining 0.17 s. Backward is +x and a negative
// turn, as figures face left.
Clip Flinch() {
    constexpr float kStruck = 0.05f;
    constexpr float kOver = 0.22f;
    return Clip(kOver)
        .Rotate(kFigure, {{kStruck, -13, Ease::kOut}, {kOver, 0}})
        .Move(kFigure, {{kStruck, {0.1f, 0}, Ease::kOut}, {kOver, {0, 0}}})
        .Stretch(kFigure, {{kStruck, {1.1f, 0.9f}, Ease::kOut}, {kOver, {1, 1}}})
        .Event(kOver, MonsterCode::kBehitOver);
}

/// Swells until `burst`, and is gone in its cloud.
Clip Pop(float burst, float seconds) {
    // With a burst at 0.11 s the swelling starts at 0.01 s, peaks at 0.11 s and the figure is gone
    // at 0.19 s. `burst` must not be below 0.1, and `seconds` has to leave time for the cloud,
    // since the closing events come at the end.
    return Clip(seconds)
        .Scale(kLook, {{burst - 0.1f, 1}, {burst, 1.25f, Ease::kOut}, {burst + 0.08f, 0, Ease::kIn}})
        .Tint(kLook, {{burst, kStung}})
        .Show(kDeathCloud, {{burst, true}})
        .Event(seconds, MonsterCode::kAward)
        .Event(seconds, MonsterCode::kDeathOver);
}

Clip CommonDeath() { return Pop(0.11f, 0.5f).Sound(0.1f, "monsterdeath"); }

// Shakes until 0.8 s and bursts at 0.9 s. The throes are shown from the start and emit for 0.85 s,
// so they die down just as the cloud takes over.
Clip BossDeath() {
    return Pop(0.9f, 1.4f)
        .Rotate(kFigure,
                {{0.1f, -8}, {0.2f, 6}, {0.3f, -8}, {0.4f, 6}, {0.5f, -9}, {0.6f, 7}, {0.7f, -10}, {0.8f, 0}})
        .Rotate(kArm, {{0.3f, -60}})
        .Rotate(kOffArm, {{0.3f, 60}})
        .Sound(0, "bossborn")
        .Show(kDeathThroes, {{0, true}})
        .Sound(0.9f, "bossdeath");
}

Clip WingBeat() { return Clip::Loop(0.12f).Rotate(kBack, {{0, 8}, {0.06f, -30}}); }

Clip Flicker() { return Clip::Loop(0.5f).Stretch(kBack, {{0.15f, {0.97f, 1.07f}}, {0.33f, {1.03f, 0.96f}}}); }

// Chooses the clips for one kind, slower for the heavy ones: a stone giant's walk takes 1 s, a
// bomb spider's 0.3 s.
Repertoire RepertoireOf(MonsterAvatar avatar) {
    using enum MonsterAvatar;
    using enum Stature;
    switch (avatar) {
        case MA_Tree: return {Breathe(1.4f), Walk(0.6f), ThrowAttack()};
        case MA_Stone: return {Breathe(1.6f), Walk(0.55f), LungeAttack()};
        case MA_StoneX: return {Breathe(2.2f), Walk(1), SlamAttack(115)};
        case MA_FireBoss:
            // A fire boss has no feet, so it hovers both at rest and on the move, leaning 6
            // degrees when it runs.
            return {Hover(1.8f, 0), Hover(1.2f, 6), SlamAttack(70), kBoss, FireRainUltimate(), Flicker()};
        case MA_CrystalWorm: return {Breathe(1.3f), Crawl(0.6f), LungeAttack()};
        case MA_PlantBoss: return {Breathe(2.4f), Walk(1.1f), SlamAttack(45), kBoss};
        // The empty braces stand for the ultimate. Without them the wing beat would be taken for
        // one.
        case MA_Beetke: return {Hover(0.9f, 0), Hover(0.6f, 12), LungeAttack(), kCommon, {}, WingBeat()};
        case MA_BombSpider: return {Breathe(0.9f), Walk(0.3f), FuseAttack()};
        // Its rig has no feet either, so the same sway serves for standing and for moving.
        case MA_DesertBoss: return {Sway(2.4f), Sway(2.4f), SummonAttack(), kBoss};
        case MA_Starfish: return {Breathe(1.2f), Walk(0.5f), KickAttack()};
        case MA_StarMonster: return {Breathe(1.8f), Walk(0.9f), SlamAttack(30)};
        case MA_IceBoss: return {Breathe(2.4f), Walk(1), CleaveAttack(), kBoss, TripleStrikeUltimate()};
    }
    // Reached by a value that no case covers. A row too many in the table of bodies would end up
    // here when the bodies are first built.
    throw std::out_of_range("no such monster avatar");
}

}  // namespace

// Layers are filled in order: what is added after NextLayer belongs to the new one, so all states
// that depend on `status` come before the first such call.
AnimatorControllerPtr MonsterStates(MonsterAvatar avatar) {
    const Repertoire kind = RepertoireOf(avatar);
    const bool isBoss = kind.stature == Stature::kBoss;

    AnimatorController states;
    states.Blend(0.08f);
    states.State("stand", kind.stand).When(kStatus, Monster::SM_Stand);
    states.State("born", isBoss ? Emerge() : Sprout()).When(kStatus, Monster::SM_Born);
    states.State("run", kind.run).When(kStatus, Monster::SM_Run);
    states.State("attack", kind.attack).When(kStatus, Monster::SM_Attacking);
    states.State("onhit", Flinch()).When(kStatus, Monster::SM_Behit);
    states.State("revive", Revive()).When(kStatus, Monster::SM_Revive);
    states.State("death", isBoss ? BossDeath() : CommonDeath()).When(kStatus, Monster::SM_Death);
    if (kind.ultimate) states.State("ultimate", *kind.ultimate).When(kStatus, Monster::SM_UltimateSkills);

    // Tints have a layer of their own, so a monster can flash or glow with anger while it walks,
    // strikes or flinches.
    states.NextLayer();
    states.State("plain");
    // No parameter leads to this state. Once entered, it fades from the sting's colour within 0.16
    // s and gives way to "plain".
    states.State("color", Clip(0.16f).Tint(kFigure, {{0, kStung}, {0.16f, Color{}, Ease::kIn}}))
        .Then("plain");
    states
        .State("anger",
               Clip::Loop(0.8f).Tint(kFigure, {{0, Color::Hex(0xffc4b8)}, {0.4f, Color::Hex(0xff8070)}}))
        .When("anger", 1);

    // A layer with a single state and no condition, so the flutter depends neither on the status
    // nor on the tints.
    if (kind.flutter) {
        states.NextLayer();
        states.State("flutter", *kind.flutter);
    }
    return states.Share();
}

}  // namespace myriad
