/*
 * Turns a Rig into nodes and connects a body's animator to its relay. Each piece becomes a node
 * under `figure` with the name that clips look for; the shadow lies beside `figure` under `look`,
 * so a leaning or jumping figure leaves its shadow on the ground.
 */
#include "scenes/battle/bodies/rig.h"

#include <string>

#include "battle/bodies/role_event.h"
#include "engine/animation/animator.h"
#include "scenes/battle/world_parts.h"

namespace myriad {

Node Figure(const Rig& rig) {
    const std::string folder = std::string("bodies/") + rig.folder + '/';
    const Node figure = Node().Name(limb::kFigure);
    for (const Piece& piece : rig.pieces) {
        figure.Add(Drawn(WorldSprite(folder + piece.name), piece.joint).Name(piece.name));
    }
    return Group(Shadow(rig.shadowWidth / kCanvasPerWorldUnit), figure).Name(limb::kLook);
}

Animator& AnimateBody(Node body, AnimatorControllerPtr states, RoleEvent& relay) {
    auto& animator = body.Attach<Animator>(std::move(states));
    animator.keepsStateWhenDisabled = true;
    animator.onEvent = Bound(relay, &RoleEvent::OnEvent);
    animator.onSound = Bound(relay, &RoleEvent::OnEventSoundEffect);
    return animator;
}

}  // namespace myriad
