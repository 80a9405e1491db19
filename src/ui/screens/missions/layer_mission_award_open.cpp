#include "ui/screens/missions/layer_mission_award_open.h"

#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void LayerMissionAwardOpen::Open(std::function<void(int code)> onChoice) {
    callback = std::move(onChoice);
    Owner().Show();
}

void LayerMissionAwardOpen::OnClick(int code) {
    // The copy ties a video to the award that it was asked for, whatever the dialog shows by then.
    const auto choose = [dialog = Ref(Owner()), onChoice = callback, code] {
        if (!dialog) return;
        onChoice(code);
        dialog->Hide();
    };
    if (code == kPlain) {
        choose();
    } else {
        MainCanvasControl::PlayAD(choose);
    }
}

}  // namespace myriad
