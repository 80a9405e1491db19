/*
 * Turns a BoardPlan into the visible track. The first pass over the plan makes a square for each
 * place and notes it by key; the second draws the lanes and stores in each square the pointers to
 * its successors. Two passes are needed because a place may lead to one that comes later in the
 * plan, and the ring leads back to its start. The map of keys lasts only while building;
 * afterwards the links between the squares remain.
 */
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/text.h"
#include "scenes/minigames/explore/explore_parts.h"
#include "scenes/theme/ambience.h"

namespace myriad {
namespace {

/// By `emExplorePrizeIcon`.
constexpr std::string_view kSquarePictures[] = {"block",  "question", "box",    "exclamation", "house",
                                                "planet", "cobweb",   "bill",   "left_arrow",  "right_arrow",
                                                "clock",  "no",       "chequer"};

Node SquarePicture(std::string_view name) {
    return Picture(std::string("explore/squares/").append(name)).Size(80, 84);
}

// Every square holds all thirteen pictures, collected in listIcon in the order of kSquarePictures,
// so that order has to match the enum. The pictures and the lock hang under one bound base, so
// whatever moves the base moves them together.
Node Square(const std::string& key) {
    const Node root;
    auto& square = root.Attach<PerfabBlock>();
    square.key = key;
    const Node base = Stack().BIND(square.gameObjectSink);
    for (const std::string_view picture : kSquarePictures)
        base.Add(SquarePicture(picture).BIND(square.listIcon));
    return root.Add(base.Add(SquarePicture("lock").BIND(square.gameObjectLock)));
}

/// A beam from one square to the next, with an arrow in the gap between them.
Node Lane(Vec2 from, Vec2 to, Color color) {
    // The beam is laid flat, as long as the distance, centred between the squares and then turned.
    // From (0, 0) to (0, -100), which is upwards because y grows downwards, it is 100 long, sits
    // at (0, -50) and is turned by -90 degrees.
    const Vec2 way = to - from;
    const Vec2 middle = from + way / 2.0f;
    return Stack(Solid(color.WithAlpha(0.16f)).Height(44), Solid(color.WithAlpha(0.3f)).Height(28),
                 Picture("explore/chevron").Size(16, 24))
        .Size(glm::length(way), 44)
        .At(middle.x, middle.y)
        .Rotated(glm::degrees(std::atan2(way.y, way.x)));
}

AnimatorControllerPtr ShipClips() {
    // The jump takes its length from ExploreMoves, so the ship lands when a step's time is up.
    // Halfway through, the hull is 38 units up and the shadow has shrunk to 0.6.
    constexpr float kEnd = ExploreMoves::kJumpSeconds;
    constexpr float kTop = kEnd / 2;
    AnimatorController clips;
    clips.State("hover", Clip::Loop(1.6f).Move("hull", {{0.8f, {0, -6}}}).Scale("shadow", {{0.8f, 0.9f}}));
    clips
        .State("jump", Clip(kEnd)
                           .Move("hull", {{kTop, {0, -38}, Ease::kOut}, {kEnd, {0, 0}, Ease::kIn}})
                           .Stretch("hull", {{0, {1.12f, 0.86f}}, {kTop, {0.95f, 1.08f}}, {kEnd, {1, 1}}})
                           .Scale("shadow", {{kTop, 0.6f}, {kEnd, 1}}))
        .Then("hover");
    return clips.Share();
}

Node Ship(ExploreMoves& moves) {
    const Node hull = Group(Picture("explore/halo"), Picture("explore/ship").BIND(moves.roleBody),
                            Overlay().TextColor(palette::kMoney).Outlined(4).At(0, 46).BIND(moves.textSteps));
    // The names "shadow" and "hull" are the ones the clips animate, and the animator sits on their
    // common parent. The clips move only these parts, which leaves the position of the ship itself
    // free for travelling.
    const Node ship = Group(Picture("explore/shadow").At(0, 12).Name("shadow"), hull.At(0, -22).Name("hull"));
    moves.animatorRole = ship.Attach<Animator>(ShipClips());
    return ship.BIND(moves.role);
}

}  // namespace

Node BoardTrack(SimgameExploreControl& board, const BoardPlan& plan, Vec2 pitch) {
    const Node squares;
    std::map<std::string, PerfabBlock*> byKey;
    for (const SquarePlan& place : plan) {
        // Integer division puts the middle square at the origin: 7 / 2 = 3 and 9 / 2 = 4. Square
        // "1", at column 0 and row 8, comes to lie 3 pitches left and 4 down.
        const Vec2 point = pitch * Vec2(place.column - kBoardColumns / 2, place.row - kBoardRows / 2);
        squares.Add(Square(place.key).At(point.x, point.y).BIND(board.squares.listBlock));
        // BIND has just appended this square to the list, so the last element is the one wanted.
        byKey[place.key] = board.squares.listBlock.back().Get();
    }

    const Node lanes;
    for (const SquarePlan& place : plan) {
        PerfabBlock& square = *byKey[place.key];
        const auto link = [&](const std::string& key, Color color) {
            // An empty or unknown key yields null from the map. A square without a branch
            // therefore gets no second lane, and its objectStartWay is null.
            PerfabBlock* next = byKey[key];
            if (next != nullptr) lanes.Add(Lane(square.Owner().position, next->Owner().position, color));
            return next;
        };
        square.objectPassWay = link(place.passWay, palette::kSky);
        square.objectStartWay = link(place.startWay, palette::kGood);
    }

    const Node supplyBox = Group(Hovering(Picture("explore/supply_box").At(22, -26), 6, 2));
    // Lanes go in first so that the squares cover their ends, and the ship last so that it passes
    // over everything.
    return Group(lanes, squares, supplyBox.BIND(board.squares.gameObjectSupplyBox), Ship(board.moves));
}

}  // namespace myriad
