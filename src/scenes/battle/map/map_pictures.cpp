/*
 * Turns a constant table of landscapes into templates of `PerfabMap`, one for each entry. The
 * index in the table is the id used throughout: it is the template's place in the list, the
 * picture's `idMap`, the value that picks the portal's colour and the place of the ship's tint.
 * Building a picture also fills two layers outside it, with obstacles and with weather, so those
 * layers must exist before a template is called.
 */
#include "scenes/battle/map/map_pictures.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/paths/path_obstacle.h"
#include "scenes/battle/map/field_plan.h"
#include "scenes/battle/world_parts.h"

namespace myriad {
namespace {

// One radius for every obstacle, whatever its sprite; a much larger picture would need its own.
constexpr float kObstacleRadius = 0.5f;
// `Door` gives these two names to its sprites and `DoorStates` keys them, so both must use the
// same constants.
constexpr char kPortal[] = "portal";
constexpr char kPortalBeam[] = "portalBeam";

struct Obstacle {
    const char* sprite;
    Vec2 place;
};

// The middle values from which `Drifting` derives its ranges, except for the speed, which is the
// upper end.
struct Weather {
    const char* sprite;
    Color color;
    float size;
    float direction;  ///< Degrees.
    float speed;
};

struct Landscape {
    emKindMap kind;
    const char* name;  ///< Of its backdrop and its door.
    Color portal;
    Color shipTint;
    std::array<Obstacle, 3> obstacles;
    Weather weather;
};

// Reordering the entries changes every id. The obstacles stand at least 2.4 to the side of the
// middle, so with a radius of 0.5 they leave the strip between x = -1.9 and 1.9 free for the ship
// and the boss's door.
constexpr Landscape kLandscapes[]{
    {emKindMap::KM_Fire,
     "fire",
     light::kFire,
     Color::Hex(0xffe2d2),
     {{{"maps/lava_rock", {-2.6f, -1.4f}}, {"maps/vent", {2.4f, 1.9f}}, {"maps/lava_rock", {2.9f, -1.8f}}}},
     {"effects/dot", light::kFire, 0.2f, 80, 0.9f}},
    {emKindMap::KM_Forest,
     "forest",
     Color::Hex(0xd9b8ff),
     Color{},
     {{{"maps/stump", {2.6f, -1.3f}}, {"maps/mushrooms", {-2.5f, 1.8f}}, {"maps/mushrooms", {-2.9f, -1.9f}}}},
     {"effects/leaf", Color{}.WithAlpha(0.7f), 0.24f, 235, 0.7f}},
    {emKindMap::KM_Desert,
     "desert",
     Color::Hex(0x7fffd9),
     Color::Hex(0xfff3d6),
     {{{"maps/cactus", {-2.8f, -1.5f}}, {"maps/sandstone", {2.8f, -1.8f}}, {"maps/cactus", {2.9f, 2.2f}}}},
     {"effects/dot", Color::Hex(0xfff0c0, 0.7f), 0.14f, 186, 2.4f}},
    {emKindMap::KM_Ice,
     "ice",
     light::kPlasma,
     Color::Hex(0xe2f4ff),
     {{{"maps/crystals", {2.7f, -1.4f}}, {"maps/snow_rock", {-2.8f, -1.8f}}, {"maps/crystals", {-2.6f, 2}}}},
     {"effects/dot", Color{}, 0.22f, 255, 1}},
};

/// The integer "id" picks the portal's colour; "on" opens it while a boss comes through.
AnimatorControllerPtr DoorStates() {
    AnimatorController states;
    // The states are added in the order of the table and `id` counts along, so state and landscape
    // cannot drift apart.
    for (int id = 0; const Landscape& landscape : kLandscapes) {
        const Clip glow = Clip::Loop(2).Tint("light", {{0, landscape.portal}}).Fade("runes", {{1, 0.55f}});
        states.State(landscape.name, glow).When("id", id++);
    }
    // The opening has its own layer, so the coloured glow goes on beneath it.
    states.NextLayer();
    states.State("off");
    // The portal springs open in 0.25 s, holds until 0.9 s and has closed at 1.3 s, together with
    // the beam. Then the layer returns to "off" by itself.
    states
        .State("on", Clip(1.3f)
                         .Show(kPortal, {{0, true}})
                         .Scale(kPortal, {{0, 0}, {0.25f, 1.6f, Ease::kOutBack}, {0.9f, 1.6f}, {1.3f, 0}})
                         .Show(kPortalBeam, {{0, true}})
                         .Stretch(kPortalBeam,
                                  {{0, {0, 1}}, {0.25f, {1, 1}, Ease::kOut}, {1.3f, {0, 1.2f}, Ease::kIn}}))
        .Then("off");
    return states.Share();
}

Node Door(const Landscape& landscape) {
    static const AnimatorControllerPtr states = DoorStates();
    // Runes, portal and beam share the group "light", so one tint colours all three. The door
    // itself is added beside the group and keeps its own colours.
    const Node glow =
        Group(WorldSprite("maps/door_runes").Name("runes"), WorldSprite("maps/door").Hidden().Name(kPortal),
              WorldSprite("effects/beam").Scaled(5, 1.8f).At(0, 1.7f).Hidden().Name(kPortalBeam));
    return Playing(Group(glow.Name("light"), WorldSprite(std::string("maps/door_") + landscape.name)),
                   states);
}

// About 7 * 4 = 28 specks are in the air at once, and prewarming has them there from the first
// frame. A speed of 2.4 gives specks between 1.2 and 2.4, and a direction of 186 spreads from 174
// to 198.
Node Drifting(const Weather& weather) {
    return Particles({.sprite = weather.sprite,
                      .rate = 7,
                      .life = 4,
                      .shape = ParticleSettings::Shape::kBox,
                      .area = {13, 17},
                      .speed = {weather.speed / 2, weather.speed},
                      .direction = {weather.direction - 12, weather.direction + 12},
                      .size = {weather.size * 0.6f, weather.size * 1.3f},
                      .spin = {-90, 90},
                      .color = weather.color,
                      .fadeIn = 0.2f,
                      .fadeOut = 0.3f,
                      .prewarm = true});
}

Node Placed(Node node, Vec2 place) { return node.At(place.x, place.y); }

// `id` must be an index of `kLandscapes`; it is not checked. Obstacles and weather become children
// of the given layers, not of the returned root, so they do not go away with it.
Node PictureOf(int id, const PictureLayers& layers) {
    const Landscape& landscape = kLandscapes[id];
    for (const Obstacle& obstacle : landscape.obstacles) {
        Node(*layers.standing)
            .Add(Placed(WorldSprite(obstacle.sprite), obstacle.place).With<PathObstacle>(kObstacleRadius));
    }
    Node(*layers.weather).Add(Drifting(landscape.weather));

    const Node root;
    auto& picture = root.Attach<PerfabMap>();
    picture.idMap = id;
    picture.kindMap = landscape.kind;
    picture.workArea = field_plan::kWorkArea;
    // The backdrop is added first, so that the door is drawn over it.
    return root.Add(Placed(WorldSprite(std::string("backdrops/") + landscape.name), field_plan::kBackdrop),
                    Placed(Door(landscape), field_plan::kBossDoor).BIND(picture.animators));
}

}  // namespace

// Builds no picture yet. Each template holds its own copy of `id` and `layers`, so it can be
// called after the argument is gone.
std::vector<Template<PerfabMap>> MapPictures(const PictureLayers& layers) {
    std::vector<Template<PerfabMap>> pictures;
    for (int id = 0; id < std::ssize(kLandscapes); ++id) {
        pictures.emplace_back([id, layers] { return PictureOf(id, layers); });
    }
    return pictures;
}

// Same order as `MapPictures`, so one id serves both lists.
std::vector<Color> ShipTints() {
    std::vector<Color> tints;
    for (const Landscape& landscape : kLandscapes) tints.push_back(landscape.shipTint);
    return tints;
}

}  // namespace myriad
