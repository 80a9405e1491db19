/*
 * Builds the texts that float up from a hit or a gain. Each root carries a component that is told
 * through the clip's closing event that the rise is over, and an animator whose clip moves only
 * the child named `kText`. The three differ in clip and look; the two for hits share `Number`,
 * which also spreads them out at random.
 */
#include "scenes/battle/templates/floating_texts.h"

#include "battle/effects/perfab_hp_up.h"
#include "battle/effects/perfab_world_money.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "scenes/battle/templates/legible_number.h"
#include "scenes/battle/world_parts.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

constexpr char kText[] = "floater";

/// Appears at `startScale`, climbs `height` world units and fades.
AnimatorControllerPtr Rise(float seconds, float height, float startScale) {
    // The text stays opaque for 65% of the time: a rise of 0.65 s starts to fade at about 0.42 s.
    // A `startScale` below 1 makes it pop up, one above 1 makes it slam down to its size.
    return AnimatorController::Of(Clip(seconds)
                                      .Move(kText, {{seconds, {0, height}, Ease::kOut}})
                                      .Scale(kText, {{0, startScale}, {0.16f, 1, Ease::kOutBack}})
                                      .Fade(kText, {{seconds * 0.65f, 1}, {seconds, 0}})
                                      .Event(seconds, 0));
}

Node Number(Node label, const AnimatorControllerPtr& rise) {
    const Node root;
    const Ref<PerfabHPUp> number = root.Attach<PerfabHPUp>();
    Animate(root, rise).onEvent = [number](int) { number->OnMoveEnd(); };
    // Each leaves at an angle of its own, so that the hits of one moment can be told apart.
    const float angle = LookRandom().Range(-50.0f, 50.0f);
    // The outer group is turned by `angle`, so the climb inside it is slanted, and the label is
    // turned back by as much to read level. At 50 degrees, a climb of 1.1 goes 0.84 sideways and
    // 0.71 up. The random start of up to 0.35 lies along the same slanted line.
    const Node upright = InWorld(label.BIND(number->text)).Rotated(-angle);
    return root.Add(Group(upright.At(0, LookRandom().Range(0.0f, 0.35f)).Name(kText)).Rotated(angle));
}

}  // namespace

Node FloatingNumber() {
    static const AnimatorControllerPtr rise = Rise(0.65f, 1.1f, 0.5f);
    return Number(Overlay().With<LegibleNumber>(false), rise);
}

Node FloatingCritical() {
    static const AnimatorControllerPtr rise = Rise(0.85f, 1.3f, 1.9f);
    return Number(Overlay().TextSize(30).TextColor(Color::Hex(0xffd23e)).With<LegibleNumber>(true), rise);
}

Node FloatingMoney() {
    static const AnimatorControllerPtr rise = Rise(1.1f, 0.6f, 0.3f);
    const Node root;
    const Ref<PerfabWorldMoney> money = root.Attach<PerfabWorldMoney>();
    Animate(root, rise).onEvent = [money](int) { money->OnAnimatorEvent(); };
    // The coins carry no name that the clip knows, so they do not climb with the text.
    return root.Add(Debris("icons/money", {}, 4, 5.5f).At(0, 0.3f).Hidden().BIND(money->effectMoney),
                    InWorld(Overlay().TextColor(palette::kMoney).BIND(money->text)).Name(kText));
}

}  // namespace myriad
