/*
 * Composes the title picture from layers, where later children lie above earlier ones. Positions
 * are offsets from the parent's centre with y growing downwards, so the logo at -420 is near the
 * top.
 */
#include "scenes/startup/title_art.h"

#include "engine/ui/image.h"
#include "scenes/theme/ambience.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

Node Centred(Node node, float x, float y) { return node.Pin(Align::kCentre, Align::kCentre).At(x, y); }

/// One bob lasts as long as the welcome scene, so that nothing jumps when the login begins.
Node Bobbing(Node node, float height) { return Hovering(node, height, 2); }

}  // namespace

Node StarrySky() {
    const Node sky = Picture("backdrops/title").Pin();
    // Covering the area can make the picture larger than its parent, hence the Clips below.
    sky.Get<Image>().fit = Image::Fit::kCover;
    return Stack(sky, Twinkles({720, 1300}, 9)).Pin().Clips();
}

Node CrewedShip() {
    const auto rider = [](std::string_view role, float x, float y, float facing) {
        // A facing of -1 mirrors the portrait, so the right-hand riders look left.
        return Centred(Icon(role, 190), x, y).Scaled(facing, 1);
    };
    const Node ship = Stack(Centred(Picture("title/exhaust").Size(320, 200), 0, 230),
                            Centred(Picture("title/ship").Size(640, 210), 0, 50),
                            rider("portraits/hunter", -186, -98, 1), rider("portraits/robot", 186, -98, -1),
                            rider("portraits/flower", 62, -88, -1), rider("portraits/brave", -66, -88, 1));
    // Only the inner stack bobs. The outer one stays still, so a caller can place the ship with
    // At, as TitleArt does.
    return Centred(Stack(Bobbing(ship, 16)), 0, 0);
}

Node TitleArt() {
    return Stack(StarrySky(), Bobbing(Centred(Icon("title/planet_ice", 150), -270, -190), 6),
                 Bobbing(Centred(Icon("title/planet_desert", 250), 255, -205), -6),
                 Bobbing(Centred(Icon("title/planet_fire", 120), 275, 300), 8),
                 Centred(Icon("title/planet_forest", 300), -300, 330), CrewedShip().At(0, 50),
                 Centred(Picture("title/logo"), 0, -420))
        .Clips();
}

}  // namespace myriad
