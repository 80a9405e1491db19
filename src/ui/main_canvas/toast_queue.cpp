/*
 * Spaces out toasts by a countdown that Show restarts; those arriving meanwhile wait in a queue
 * that Advance empties in order.
 */
#include "ui/main_canvas/toast_queue.h"

#include "engine/core/app_services.h"
#include "engine/ui/text.h"
#include "ui/widgets/perfab_top_text.h"

namespace myriad {

void ToastQueue::PopText(std::string text) {
    // Waiting texts also block a direct show, or a newcomer could overtake them once the countdown
    // has run out.
    if (time_pop > 0 || !listTextPop.empty()) {
        listTextPop.push_back(std::move(text));
    } else {
        Show(text);
    }
}

void ToastQueue::Advance(float seconds) {
    if (time_pop > 0) {
        time_pop -= seconds;
    } else if (!listTextPop.empty()) {
        // Show takes a reference into the queue, so the entry is removed only afterwards.
        Show(listTextPop.front());
        listTextPop.pop_front();
    }
}

void ToastQueue::Show(const std::string& text) {
    // In a flood the oldest make way, so that the screen stays usable.
    constexpr std::size_t kMostShown = 6;
    if (Owner().Children().size() >= kMostShown) Owner().Children().front()->Destroy();
    perfabTopText.Create(Owner()).text->SetText(text);
    AppServices::Instance()->Announce(PlainText(text));
    time_pop = pop_time_max;
}

}  // namespace myriad
