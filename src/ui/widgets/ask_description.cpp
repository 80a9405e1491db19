/*
 * Shows the instructions for its key when the owner's button is clicked; the handler captures a
 * copy of the key.
 */
#include "ui/widgets/ask_description.h"

#include "engine/ui/button.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void AskDescription::OnStart() {
    Owner().Get<Button>()->onClick.Add([key = key] { MainCanvasControl::ShowInstructions(key); });
}

}  // namespace myriad
