/*
 * Turns the screen's unsafe edges into the box's margins once, at start, with the bottom set to
 * zero.
 */
#include "ui/widgets/main_size_control.h"

#include "engine/gfx/screen.h"
#include "engine/ui/box.h"

namespace myriad {

void MainSizeControl::OnStart() {
    Insets edges = Screen::Instance()->unsafeEdges;
    edges.bottom = 0;
    Box::Of(Owner()).EditPlacement().margin = edges;
}

}  // namespace myriad
