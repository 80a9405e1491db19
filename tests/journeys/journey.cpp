/*
 * Plays one game at a time through the optional `driver` and turns what is on the screen into test
 * results. Start builds the driver and hands it Prepare, which applies the queued edits to the
 * tables and the save. Sees, SawToast and TakeToasts read through See, which carries the toasts of
 * earlier looks along in `sight`. Steps that fail go through Abandon, which adds the texts on the
 * screen to the error. Start has to come before any step that plays or looks.
 */
#include "journeys/journey.h"

#include "app/driver/aim.h"
#include "engine/ui/text.h"
#include "services/startup/scene_names.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

std::string Listed(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) list += " [" + text + "]";
    return list;
}

testing::AssertionResult AnyContains(const std::vector<std::string>& texts, std::string_view part) {
    for (const std::string& text : texts) {
        if (text.find(part) != std::string::npos) return testing::AssertionSuccess() << "in [" << text << "]";
    }
    return testing::AssertionFailure() << "among" << Listed(texts);
}

}  // namespace

Journey::Journey() {
    options.app.dataFolder = dataFolder.Path();
    options.app.assetsFolder = BuildFolder() / "assets";
    options.app.scene = kGameScene;
}

void Journey::Start() {
    // Nothing is saved here, so a second Start goes back to what the disk last held; RestartAt
    // quits first to keep the progress.
    Kill();
    sight = {};
    if (ownScene) options.app.scene = "TestScene";
    driver.emplace(options, [this](App& app) { Prepare(app); });
    // The answer arrives with the second frame, and the main loop has acted on it by the end of the third.
    Wait(2.0 / Driver::kFramesPerSecond);
}

void Journey::Prepare(App& app) {
    if (ownScene) app.GetEngine().scenes.Register(options.app.scene, ownScene);
    // These edits stay queued and run again at each start. Tables are initialised after each one,
    // so a later edit builds on the earlier.
    for (const auto& edit : tableEdits) {
        edit(*ConfigDescription::Instance());
        ConfigDescription::Instance()->init();
    }
    if (saveEdits.empty()) return;
    GameState().Read();
    DataSave save = GameState().Snapshot();
    // The exchange empties the queue, so a save edit serves one start; later starts find its
    // result on disk.
    for (const auto& edit : std::exchange(saveEdits, {})) edit(save);
    if (GameState().store.Write(save) != SaveStore::Written::kDone) {
        throw DriverError("the edited save could not be written");
    }
}

void Journey::RestartAt(std::string_view time) {
    if (driver && !driver->HasQuit()) driver->Quit();
    // The time stays in `options`, so a later plain Start begins at it too.
    options.app.fixedTime = DateTime::Parse(time).value();
    Start();
}

void Journey::Tap(std::string_view target) {
    try {
        Game().Tap(target);
    } catch (const DriverError& error) {
        Abandon(error.what());
    }
}

void Journey::WaitUntil(const std::function<bool()>& done, double mostSeconds) {
    for (int frames = 0; !done(); ++frames) {
        // With `mostSeconds` 0 the condition is tested once, and no frame is played before giving
        // up.
        if (frames >= mostSeconds * Driver::kFramesPerSecond) Abandon("waited in vain");
        Game().Frame();
    }
}

void Journey::WaitFor(std::string_view part, double mostSeconds) {
    constexpr double kSecondsBetweenLooks = 0.1;
    for (double waited = 0; !Sees(part); waited += kSecondsBetweenLooks) {
        if (waited >= mostSeconds) Abandon("waited in vain for " + std::string(part));
        Wait(kSecondsBetweenLooks);
    }
}

const Sight& Journey::See() {
    Sight now = Game().See();
    // Older toasts go in front: looks that bring [a] and then [b] leave [a, b].
    now.toasts.insert(now.toasts.begin(), sight.toasts.begin(), sight.toasts.end());
    return sight = std::move(now);
}

testing::AssertionResult Journey::Sees(std::string_view part) { return AnyContains(See().texts, part); }

testing::AssertionResult Journey::SawToast(std::string_view part) { return AnyContains(See().toasts, part); }

std::vector<std::string> Journey::TakeToasts() {
    See();
    return std::exchange(sight.toasts, {});
}

std::string Journey::TextOf(std::string_view name) {
    for (const Object* object : ActiveObjects(Root())) {
        // An object of that name without an enabled text is passed over, and the search goes on.
        if (object->name != name) continue;
        for (const Text* text : object->FindAll<Text>()) {
            if (text->IsEnabled()) return text->Plain();
        }
    }
    Abandon("no text is named " + std::string(name));
}

testing::AssertionResult Journey::CanTap(std::string_view target) {
    try {
        AimAt(Root(), target);
        return testing::AssertionSuccess();
    } catch (const DriverError& error) {
        return testing::AssertionFailure() << error.what();
    }
}

const DataSave& Journey::Save() {
    if (!driver) throw DriverError("the game is not running");
    return GameState().Snapshot();
}

void Journey::Abandon(const std::string& why) {
    throw DriverError(why + "; on the screen:" + Listed(See().texts));
}

}  // namespace myriad
