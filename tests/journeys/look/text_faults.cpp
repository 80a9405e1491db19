#include "journeys/look/text_faults.h"

#include "app/driver/aim.h"
#include "engine/core/object.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace myriad {
namespace {

/// Only the sides count unless `vertically`: a scroll view holds more than it shows.
bool Holds(const Rect& outer, const Rect& inner, bool vertically) {
    // Captions are nudged by this much to look centred.
    constexpr float kSlack = 3;
    const Vec2 before = outer.Min() - inner.Min();
    const Vec2 beyond = inner.Max() - outer.Max();
    return std::max(before.x, beyond.x) <= kSlack && (!vertically || std::max(before.y, beyond.y) <= kSlack);
}

bool MayHangOver(const Placement& placement) {
    const Insets& margin = placement.margin;
    return placement.floats || std::min({margin.left, margin.top, margin.right, margin.bottom}) < 0;
}

/// Follows the text up to the screen. What is meant to hang over its parent may do so, unless that clips.
const char* PlacementFault(const Text& text) {
    const Rect area = text.GetBox().ScreenArea();
    bool isInFlow = true;
    bool isScrolled = false;
    for (const Object* object = &text.Owner(); object != nullptr; object = object->Parent()) {
        const Box* box = object->GetBox();
        isScrolled |= object->Get<ScrollView>() != nullptr;
        if (box != nullptr && !Holds(box->ScreenArea(), area, !isScrolled)) {
            if (box->clips) return "is cut";
            if (isInFlow) return "runs out of its panel";
        }
        isInFlow &= box != nullptr && !MayHangOver(box->GetPlacement());
    }
    return Holds(Screen::Instance()->Area(), area, !isScrolled) ? nullptr : "runs off the screen";
}

const char* Fault(Text& text) {
    const std::string plain = text.Plain();
    if (plain.find_first_of("{}") != plain.npos) return "shows a placeholder";
    if (plain.find_first_of("<>") != plain.npos) return "shows a tag";
    // What floats over the battlefield has no box to stay in.
    if (plain.empty() || text.Owner().FindAbove<Camera>() != nullptr) return nullptr;
    text.GetBox().Settle();
    return text.Overflows() ? "runs out of its box" : PlacementFault(text);
}

}  // namespace

std::vector<std::string> TextFaults(const Object& root) {
    std::vector<std::string> faults;
    for (const Object* object : ActiveObjects(root)) {
        Text* text = object->Get<Text>();
        if (const char* fault = text != nullptr ? Fault(*text) : nullptr) {
            faults.push_back("[" + text->Plain() + "] " + fault);
        }
    }
    return faults;
}

}  // namespace myriad
