#pragma once

#include <map>
#include <optional>

#include "engine/core/temporary_folder.h"
#include "faults/control_picker.h"
#include "faults/watched_game.h"

namespace myriad {

/// What monkeys have done.
struct MonkeyTally {
    std::map<std::string, long> actions;
    long savesLoaded = 0;
    ControlPicker controls;
};

/// Plays at random in a data folder of its own. The seed decides all that it does, the save that it starts
/// from included. A finding is thrown; a hang ends the process by SIGALRM.
class Monkey {
public:
    enum class Drawing { kNever, kSometimes, kAlways };

    Monkey(const AppOptions& options, Drawing drawing, MonkeyTally& tally);

    /// Ends by quitting, and gives the bytes of the save.
    std::string Play(int actions);

private:
    struct Action;

    void Act();
    void Tap();
    void TapTwice();
    void TapOnAndOn();
    void TapAnywhere();
    void Drag();
    void Hold();
    void Turn();
    void Type();
    void Wait();
    void Pause();
    void Restart();

    void Start();
    void Stop();
    void MoveClock();
    void Push(InputEvent event) { game->GetEngine().input.Push(std::move(event)); }
    void Touch(Vec2 point);
    void Frame(float realSeconds);
    Vec2 Aim();
    Vec2 AnyPoint();
    bool OneIn(int chances) { return whims.Range(0, chances) == 0; }

    AppOptions options;
    Drawing drawing;
    MonkeyTally& tally;
    TemporaryFolder folder;
    Random whims;
    ControlPicker controls;
    DateTime clock;  ///< At the last start.
    int frames = 0;
    int missesInARow = 0;
    std::optional<WatchedGame> game;
};

}  // namespace myriad
