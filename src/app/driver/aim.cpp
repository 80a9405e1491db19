/*
 * Finds the point where a finger reaches a control given by name or by text. `AimAt` lists the
 * active objects, gathers matches from them, and takes the first that `Reach` can scroll to and
 * `FreePoint` can hit. The real hit test decides, so a point counts only if a tap there would
 * arrive at the matched target.
 */
#include "app/driver/aim.h"

#include <optional>

#include "app/driver/driver_error.h"
#include "engine/gfx/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace myriad {
namespace {

struct Match {
    PointerTarget* target;
    Box* box;  ///< Where to put the finger: the target's own, or that of a text on it.
};

// An inactive object hides everything below it. Parents come before their children, which gives
// the tree order that decides between equal matches.
void CollectActive(const Object& parent, std::vector<Object*>& all) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        all.push_back(child.get());
        CollectActive(*child, all);
    }
}

template <class T>
T* FirstEnabled(const Object& object) {
    for (T* component : object.FindAll<T>()) {
        if (component->IsEnabled()) return component;
    }
    return nullptr;
}

/// Adds the target that `object` lies on, such as the button under a caption.
void MatchTargetAround(const Object& object, std::vector<Match>& matches) {
    PointerTarget* target = object.FindAbove<PointerTarget>();
    // A scroll view is no match: a plain caption in a list would otherwise count as a tap on the
    // list behind it.
    if (target == nullptr || dynamic_cast<ScrollView*>(target) != nullptr) return;
    matches.push_back({target, object.GetBox() != nullptr ? object.GetBox() : &target->GetBox()});
}

std::vector<Match> MatchName(const std::vector<Object*>& objects, std::string_view name) {
    std::vector<Match> matches;
    for (const Object* object : objects) {
        // A bare "#" leaves an empty name, which would otherwise match every unnamed object.
        if (name.empty() || object->name != name || object->GetBox() == nullptr) continue;
        if (PointerTarget* target = TargetWithin(*object)) {
            matches.push_back({target, &target->GetBox()});
        } else {
            MatchTargetAround(*object, matches);
        }
    }
    return matches;
}

/// First the controls that say just that, then whatever else has such a line on it.
std::vector<Match> MatchText(const std::vector<Object*>& objects, std::string_view wanted) {
    std::vector<Match> matches;
    for (const Object* object : objects) {
        Control* control = object->Get<Control>();
        if (control != nullptr && control->Label() == wanted)
            matches.push_back({control, &control->GetBox()});
    }
    // Line breaks on both sides make the search match whole lines: "Play" is found in a text of
    // "Play" above "Level 2", but not in "Play again".
    const std::string line = "\n" + std::string(wanted) + "\n";
    for (const Object* object : objects) {
        const Text* text = object->Get<Text>();
        if (text != nullptr && ("\n" + text->Plain() + "\n").find(line) != std::string::npos) {
            MatchTargetAround(*object, matches);
        }
    }
    return matches;
}

/// The middle when that is free, else another part: a backdrop's middle lies under its dialog.
std::optional<Vec2> FreePoint(const Match& match) {
    // Up to 25 points are tried, row by row from the middle row. The outer shares stay just inside
    // the edge: in an area 200 wide that starts at 100, a share of 0.02 gives 104.
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    const Rect area = match.box->ScreenArea().Intersection(Screen::Instance()->Area());
    // A negative size means that the box and the screen do not meet. A size of zero is still
    // tried.
    if (area.width < 0 || area.height < 0) return std::nullopt;
    for (const float down : kShares) {
        for (const float across : kShares) {
            const Vec2 point = area.Min() + area.Size() * Vec2{across, down};
            if (Input::HitTest(point) == match.target) return point;
        }
    }
    return std::nullopt;
}

/// Leaves the scroll views as they were when the match cannot be reached.
std::optional<Vec2> Reach(const Match& match) {
    match.box->Settle();
    std::vector<std::pair<ScrollView*, float>> offsets;
    // Goes from the innermost scroll view outwards, and notes each offset before changing it so
    // that it can be put back.
    for (const Object* above = match.box->Owner().Parent(); above != nullptr; above = above->Parent()) {
        ScrollView* view = above->Get<ScrollView>();
        if (view == nullptr) continue;
        offsets.emplace_back(view, view->Offset());
        view->ScrollIntoView(*match.box);
    }
    if (const auto point = FreePoint(match)) return point;
    for (const auto& [view, offset] : offsets) view->ScrollTo(offset);
    return std::nullopt;
}

}  // namespace

std::vector<Object*> ActiveObjects(const Object& root) {
    std::vector<Object*> all;
    CollectActive(root, all);
    return all;
}

PointerTarget* TargetWithin(const Object& object) {
    // The object's own target is taken without asking whether it is enabled; below it only enabled
    // ones count, and controls go before other targets.
    if (PointerTarget* own = object.Get<PointerTarget>()) return own;
    if (Control* control = FirstEnabled<Control>(object)) return control;
    return FirstEnabled<PointerTarget>(object);
}

Vec2 AimAt(const Object& root, std::string_view wanted) {
    const std::vector<Object*> objects = ActiveObjects(root);
    const std::vector<Match> matches =
        wanted.starts_with('#') ? MatchName(objects, wanted.substr(1)) : MatchText(objects, wanted);
    for (const Match& match : matches) {
        const std::optional<Vec2> point = Reach(match);
        if (!point) continue;
        const auto* control = dynamic_cast<Control*>(match.target);
        // A disabled control that can be reached ends the search, even if a later match is
        // enabled. One that is covered is passed over like any other.
        if (control != nullptr && !control->IsInteractable()) {
            throw DriverError(std::string(wanted) + " is disabled");
        }
        return *point;
    }
    // "Covered" also stands for matches that could not be brought onto the screen.
    throw DriverError(std::string(wanted) + (matches.empty() ? " is missing" : " is covered"));
}

}  // namespace myriad
