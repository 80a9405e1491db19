#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "support/folders.h"

namespace myriad {

class ConfigDescription;
struct DataSave;

/// Plays the whole game as a player would, in a data folder of its own:
///
///     TEST_F(Journey, SigningInLastsADay) {
///         EditSave([](DataSave& save) { save.saveGameBase.sign = 3; });
///         Start();
///         Tap("#open.sign");
///         EXPECT_TRUE(Sees("每日签到"));
///         RestartAt("2026-03-21T08:00:00");
///         EXPECT_EQ(Save().saveGameBase.sign, 3);
///     }
///
/// A step that cannot be done ends the test, and says what was on the screen.
class Journey : public testing::Test {
protected:
    Journey();

    /// Changes the save on disk, or a new game's when there is none, just before the next start.
    void EditSave(std::function<void(DataSave&)> edit) { saveEdits.push_back(std::move(edit)); }
    /// Changes the design data of every start from now on.
    void EditTables(std::function<void(ConfigDescription&)> edit) { tableEdits.push_back(std::move(edit)); }
    /// Starts in a scene of the test's own.
    void UseScene(std::function<Object&()> build) { ownScene = std::move(build); }

    /// Kills the game when it is running, starts it and plays until the network clock has answered.
    void Start();
    /// Quits, which saves, and starts again with the clock at a time such as "2026-03-21T08:00:00".
    void RestartAt(std::string_view time);
    /// Ends the game without a chance to save.
    void Kill() { driver.reset(); }

    /// For the rest of the driver: dragging, typing, pausing, pictures.
    Driver& Game() { return driver.value(); }
    void Tap(std::string_view target);
    void Wait(double seconds) { Game().Wait(seconds); }
    /// Plays frame by frame until `done` holds.
    void WaitUntil(const std::function<bool()>& done, double mostSeconds = 60);
    /// Plays until a text that contains `part` is shown.
    void WaitFor(std::string_view part, double mostSeconds = 60);

    /// The screen now. Its toasts are all those since the start, or since `TakeToasts`.
    const Sight& See();
    /// Whether a text that contains `part` is shown.
    testing::AssertionResult Sees(std::string_view part);
    testing::AssertionResult SawToast(std::string_view part);
    std::vector<std::string> TakeToasts();
    /// The plain text on the first shown object of that name, or below it.
    std::string TextOf(std::string_view name);
    /// Whether `Tap(target)` would work.
    testing::AssertionResult CanTap(std::string_view target);

    /// The saved record tree of the running game, as it stands.
    const DataSave& Save();

    TemporaryFolder dataFolder;
    /// For the next start. The scene is "GameScene", and the clock starts at 2026-03-20T12:00:00.
    DriverOptions options;

private:
    void Prepare(App& app);
    Object& Root() { return Game().GetApp().GetEngine().scenes.Root(); }
    [[noreturn]] void Abandon(const std::string& why);

    std::vector<std::function<void(DataSave&)>> saveEdits;
    std::vector<std::function<void(ConfigDescription&)>> tableEdits;
    std::function<Object&()> ownScene;
    std::optional<Driver> driver;
    Sight sight;
};

}  // namespace myriad
