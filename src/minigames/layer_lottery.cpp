/*
 * Passes a tapped game on to the main canvas and updates the red marker from its count every
 * frame.
 */
#include "minigames/layer_lottery.h"

#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void LayerLottery::OnGameClick(int code) { MainCanvasControl::Instance()->OpenGame(code); }

void LayerLottery::OnFrame() { redGame2->SetShown(MainCanvasControl::Instance()->red_IncubationRoom > 0); }

}  // namespace myriad
