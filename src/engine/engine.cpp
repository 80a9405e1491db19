/*
 * Runs a frame's phases in a fixed order, with pending starts run between them so that new
 * components are started before the next phase reaches them.
 */
#include "engine/engine.h"

#include "engine/gfx/painter.h"
#include "engine/gfx/tree_painter.h"

namespace myriad {

void Engine::Frame(float realSeconds) {
    time.BeginFrame(realSeconds);
    scenes.FinishLoad();
    mailbox.Deliver();
    input.Dispatch();
    for (scheduler.RunStarts(); time.NextPhysicsStep(); scheduler.RunStarts()) {
        scheduler.Run(Phase::kPhysicsStep);
        scheduler.Run(Phase::kSimulate);
        scheduler.routines.ResumeAfterPhysicsStep();
    }
    scheduler.RunFrames();
    scheduler.routines.ResumeInFrame();
    scheduler.RunStarts();
    scheduler.Run(Phase::kAnimate);
    scheduler.RunStarts();
    scenes.DestroyCondemned();
    scheduler.Run(Phase::kLayout);
    // `Draw` may not follow, and then nothing else would close the holes of this phase's list.
    scheduler.Tidy(Phase::kBeforeDraw);
}

void Engine::Draw(Painter& painter) {
    scheduler.Run(Phase::kBeforeDraw);
    const DrawState state{.clip = screen.Area(), .grey = screen.filter == Screen::Filter::kGrey};
    // The whole tree is painted again for as long as `StartOver` returns true; the before-draw
    // hooks are not repeated.
    do {
        TreePainter(painter).Draw(scenes.Root(), state);
    } while (painter.StartOver());
}

}  // namespace myriad
