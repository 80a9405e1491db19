/*
 * Adds inspection and pictures to the steps of a journey. Open taps and then looks, and Visit and
 * Decline build on it and leave again. Look lets the screen settle, reports text faults, notes the
 * help pages shown and pages through the lists in reach. Faults are remembered for the whole tour,
 * so one that stays on the screen is reported once.
 */
#include "journeys/look/screen_tour.h"

#include <cstdlib>

#include "app/driver/aim.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "journeys/look/text_faults.h"
#include "tables/instructions_config.h"
#include "ui/widgets/panel_description.h"

namespace myriad {
namespace {

constexpr float kLongFrame = 0.3f;

Object& SceneRoot() { return SceneTree::Instance()->Root(); }

bool IsInReach(const ScrollView& list) {
    const Rect area = list.GetBox().ScreenArea();
    // Tests the centre of the list, so one that lies under a dialog does not count, nor does an
    // outer list whose centre belongs to an inner one.
    const PointerTarget* touched = Input::HitTest(area.Centre());
    return touched != nullptr && touched->Owner().FindAbove<ScrollView>() == &list;
}

}  // namespace

ScreenTour::ScreenTour()
    : log([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::kError) << line; }) {
    options.height = GetParam().height;
}

void ScreenTour::Skip(double seconds) {
    App& app = Game().GetApp();
    // Plays whole frames only, so the time is rounded up: 0.5 seconds become two frames, or 0.6.
    for (; seconds > 0; seconds -= kLongFrame) {
        app.GetEngine().mailbox.WaitForSenders();
        app.Frame(kLongFrame);
    }
}

void ScreenTour::SkipUntil(const std::function<bool()>& done, double mostSeconds) {
    for (; mostSeconds > 0 && !done(); mostSeconds -= kLongFrame) Skip(kLongFrame);
    // Plays no further frame: it checks once more and ends the test if the condition still fails.
    WaitUntil(done, 0);
}

void ScreenTour::Look(const std::string& name) {
    Game().Frame();
    Skip(kLongFrame);
    const std::string stop = fmt::format("{:03}_{}", ++stops, name);
    Inspect(stop);
    Photograph(stop);
    // The lists are gathered first because paging plays frames, which may change the objects being
    // walked.
    std::vector<Ref<ScrollView>> lists;
    for (const Object* object : ActiveObjects(SceneRoot())) {
        if (ScrollView* list = object->Get<ScrollView>(); list && IsInReach(*list)) lists.emplace_back(*list);
        if (const auto* page = object->Get<PanelDescription>(); page && page->configDescriptionItem) {
            helpPages.insert(page->configDescriptionItem->key);
        }
    }
    for (const Ref<ScrollView>& list : lists) PageThrough(*list, stop);
}

// Long lists refresh only the rows in view.
void ScreenTour::PageThrough(ScrollView& list, const std::string& name) {
    const float start = list.Offset();
    // Moves on by the height of the list; ScrollTo must be able to reach MaxOffset for this to
    // end.
    for (int page = 2; list.Offset() < list.MaxOffset(); ++page) {
        list.ScrollTo(list.Offset() + list.GetBox().Size().y);
        Game().Frame();
        Inspect(name);
        if (page == 2) Photograph(name + "_page2");
    }
    // Puts the list back, so later taps find the rows where they were.
    list.ScrollTo(start);
}

void ScreenTour::Inspect(const std::string& name) {
    for (const std::string& fault : TextFaults(SceneRoot())) {
        if (reported.insert(fault).second) ADD_FAILURE() << name << ": " << fault;
    }
}

void ScreenTour::Photograph(const std::string& name) {
    if (const char* pictures = std::getenv("MYRIAD_PICTURES")) {
        const std::filesystem::path folder = std::filesystem::path(pictures) / GetParam().Name();
        std::filesystem::create_directories(folder);
        Game().Shot(folder / (name + ".png"));
    }
}

void ScreenTour::Open(std::string_view target, const std::string& name) {
    Tap(target);
    Look(name);
}

void ScreenTour::Visit(std::string_view target, const std::string& name) {
    Open(target, name);
    if (CanTap("#help")) ReadHelp(name);
    Close();
}

void ScreenTour::Decline(std::string_view target, const std::string& name) {
    Open(target, name);
    Tap("取消");
}

void ScreenTour::Close() { Tap("#close"); }

}  // namespace myriad
