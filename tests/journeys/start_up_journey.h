#pragma once

#include "fixtures/save_text.h"
#include "foundation/vt_utils.h"
#include "journeys/journey.h"
#include "state/global_role.h"

namespace myriad {

/// Journeys that begin before the game scene, as a player's start does.
class StartUpJourney : public Journey {
protected:
    StartUpJourney() { options.app.scene = kFirstScene; }

    /// Starts the game and lets the welcome scene pass.
    void Launch() {
        Start();
        Wait(2.2);
    }
    void Press(std::string_view button) {
        Tap(button);
        Wait(0.2);
    }
    const std::string& Scene() { return Game().GetApp().GetEngine().scenes.SceneName(); }
    std::string Path(std::string_view file) const { return dataFolder.Path() / file; }

    void ReturnWithSave(const std::string& text) {
        VTUtils::WriteText(Path("privacy.txt"), "privacy");
        VTUtils::CreateDirectory(Path("QLSaveFiles"));
        VTUtils::WriteText(saveFile, text);
    }

    const std::string saveFile = Path("QLSaveFiles/save5.json");
};

}  // namespace myriad
