#pragma once

#include <functional>

#include "app/driver/driver.h"
#include "engine/core/temporary_folder.h"
#include "engine/gfx/painter.h"
#include "samples/idle_renderer.h"

namespace myriad {

class GlobalRole;

/// The whole game scene without a window, on a save of its own.
class BenchGame : private TemporaryFolder, public Driver {
public:
    /// `buildSave` is given a new game's state, and may edit the tables too.
    explicit BenchGame(const std::function<void(GlobalRole&)>& buildSave);

    using TemporaryFolder::Path;

    /// All that drawing takes short of the renderer, at so many pixels to a canvas unit.
    const DrawList& Paint(float scale = 1);

private:
    IdleRenderer renderer;
    Painter painter{renderer};
};

/// One role of each kind, well able to win at level 20.
void BuildOrdinarySave(GlobalRole& state);
/// Takes on roles of every kind in turn until the team has `size`.
void HireRoles(GlobalRole& state, int size);

}  // namespace myriad
