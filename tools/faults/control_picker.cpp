/*
 * Picks a point to touch among the targets that no full-screen backdrop covers, favouring those
 * touched least. Pick collects the targets, lets a few compete, and has Reach confirm the point by
 * a hit test. Survey enters components and controls even where nothing happened to them, so that
 * Report can name what was missed; Add joins the counts of several pickers.
 */
#include "faults/control_picker.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/gfx/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"

namespace myriad {
namespace {

constexpr int kRivals = 3;  ///< Of so many targets the one least touched is taken.
constexpr int kTries = 12;

/// From the top down, as far as a backdrop that takes the whole screen. True when there is one.
bool CollectUncovered(const Object& object, std::vector<PointerTarget*>& targets) {
    if (!object.IsActive()) return false;
    // The last child lies on top. Once a backdrop is found within a child, the earlier siblings
    // and this object lie behind it and are left out.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (CollectUncovered(**child, targets)) return true;
    }
    PointerTarget* target = object.GetBox() != nullptr ? object.Get<PointerTarget>() : nullptr;
    if (target == nullptr || !target->IsEnabled()) return false;
    targets.push_back(target);
    // The backdrop itself stays a target, for it was added just before.
    return target->GetBox().Size() == Screen::Instance()->Size();
}

/// The rows of a list share one path: they are named by an index, or by their Chinese name in the tables.
std::string PathOf(const Object& object) {
    // Built from the object upwards, without the root: `package` above `cell[12]` above `icon`
    // gives package/cell/icon.
    std::string path;
    for (const Object* above = &object; above->Parent() != nullptr; above = above->Parent()) {
        if (above->name.empty() || static_cast<unsigned char>(above->name.front()) > 127) continue;
        path = above->name.substr(0, above->name.find('[')) + (path.empty() ? "" : "/") + path;
    }
    return path;
}

std::optional<Vec2> Reach(PointerTarget& target, Random& random) {
    if (ScrollView* view = target.Owner().Parent()->FindAbove<ScrollView>()) {
        // Scrolling moves the target, so its area must be read afterwards.
        view->ScrollIntoView(target.GetBox());
    }
    const Rect area = target.GetBox().ScreenArea();
    const Vec2 point = area.Min() + area.Size() * Vec2{random.Value(), random.Value()};
    const bool isReached = Screen::Instance()->Area().Contains(point) && Input::HitTest(point) == &target;
    return isReached ? std::optional(point) : std::nullopt;
}

}  // namespace

std::optional<Vec2> ControlPicker::Pick(const Object& root, Random& random) {
    std::vector<PointerTarget*> targets;
    CollectUncovered(root, targets);
    for (int tries = 0; tries < kTries && !targets.empty(); ++tries) {
        std::size_t chosen = 0;
        long* count = nullptr;
        for (int rival = 0; rival < kRivals; ++rival) {
            const std::size_t index = random.Index(targets.size());
            // An unknown path starts at 0 here. The reference stays valid while later rivals
            // insert theirs, because a std::map does not move its entries.
            long& rivalCount = touches[PathOf(targets[index]->Owner())];
            // A tie keeps the earlier rival: of the counts 5, 2 and 2, the second is chosen.
            if (count != nullptr && *count <= rivalCount) continue;
            chosen = index;
            count = &rivalCount;
        }
        if (const auto point = Reach(*targets[chosen], random)) {
            ++*count;
            return point;
        }
        // Out of reach, so the next try chooses among the rest.
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return std::nullopt;
}

void ControlPicker::Survey(const Object& root) {
    for (const Component* component : root.FindAll<Component>()) {
        // A disabled component adds 0, which lists its class without calling it seen.
        sightings[typeid(*component)] += component->IsEnabled();
    }
    for (const Control* control : root.FindAll<Control>()) touches.try_emplace(PathOf(control->Owner()));
}

void ControlPicker::Add(const ControlPicker& other) {
    for (const auto& [path, count] : other.touches) touches[path] += count;
    for (const auto& [type, count] : other.sightings) sightings[type] += count;
}

void ControlPicker::Report() const {
    std::set<std::string> seen;
    std::set<std::string> unseen;
    for (const auto& [type, count] : sightings) {
        // The part after the last colon is kept. Without a colon, rfind gives npos, and npos + 1
        // is 0, so the whole name stays.
        const std::string name = boost::core::demangle(type.name());
        (count > 0 ? seen : unseen).insert(name.substr(name.rfind(':') + 1));
    }
    fmt::print("seen at work: {}\nnever seen at work: {}\n", fmt::join(seen, " "), fmt::join(unseen, " "));
    for (const auto& [path, count] : touches) {
        if (count == 0) fmt::print("never touched: {}\n", path);
    }
    fmt::print("{} of {} controls were touched\n",
               std::ranges::count_if(touches, [](const auto& entry) { return entry.second > 0; }),
               touches.size());
}

}  // namespace myriad
