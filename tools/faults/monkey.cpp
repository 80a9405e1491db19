/*
 * Plays a game by chance, from a generated save to the last quit, and returns the save file's
 * content. Play starts the game and performs weighted random actions, which push input events and
 * run frames; several aim through the ControlPicker. The choices come from `whims`, seeded from
 * the options, so that a seed repeats its game. A restart replaces the game but keeps the data
 * folder, so the next one meets the save left there.
 */
#include "faults/monkey.h"

#include <unistd.h>

#include "engine/ui/input.h"
#include "faults/broken_promise.h"
#include "faults/first_save.h"
#include "foundation/vt_utils.h"
#include "services/startup/scene_names.h"
#include "state/save/save_store.h"

namespace myriad {
namespace {

using Kind = InputEvent::Kind;

constexpr unsigned kHangSeconds = 120;  ///< For one action, on a busy machine under the sanitizers.
constexpr int kMostMissesInARow = 500;
constexpr int kActionsBetweenSurveys = 200;
constexpr int kFramesBetweenDrawings = 40;
constexpr float kUsualFrame = 1.f / 60;

template <class T, std::size_t kCount>
const T& AnyOf(const T (&choices)[kCount], Random& random) {
    return choices[random.Index(kCount)];
}

}  // namespace

// Act searches by share, so the shares in its table must add up to 2,000; with less, a high roll
// would run off the end.
struct Monkey::Action {
    const char* name;
    int share;  ///< In 2,000.
    void (Monkey::*perform)();
};

Monkey::Monkey(const AppOptions& given, Drawing drawing, MonkeyTally& tally)
    : options(given), drawing(drawing), tally(tally), whims(given.seed), clock(given.fixedTime.value()) {
    options.dataFolder = folder.Path();
    options.localServices = true;
    // Needs the folder set above. The remainder chooses the player: a seed of 7 leaves 1, a
    // middling one.
    WriteFirstSave(options, static_cast<Progress>(options.seed % 3));
}

std::string Monkey::Play(int actions) {
    Start();
    for (int done = 0; done < actions; ++done) {
        // Set anew for every action; when the time runs out, SIGALRM by default ends the process.
        alarm(kHangSeconds);
        Act();
        if (done % kActionsBetweenSurveys == 0) controls.Survey(game->GetEngine().scenes.Root());
        // An action may have led the game to ask for its end; play then goes on in a new one.
        if (game->GetEngine().services.IsQuitWanted()) Restart();
    }
    game->Quit();
    Stop();
    alarm(0);
    tally.controls.Add(controls);
    const std::string save = SaveStore(options.dataFolder).SaveFile();
    return VTUtils::isFileExist(save) ? VTUtils::ReadFiles(save) : "";
}

void Monkey::Act() {
    static constexpr Action kActions[] = {{"taps", 1570, &Monkey::Tap},
                                          {"double taps", 100, &Monkey::TapTwice},
                                          {"runs of taps", 30, &Monkey::TapOnAndOn},
                                          {"blind taps", 100, &Monkey::TapAnywhere},
                                          {"drags", 100, &Monkey::Drag},
                                          {"holds", 20, &Monkey::Hold},
                                          {"wheel turns", 40, &Monkey::Turn},
                                          {"waits", 30, &Monkey::Wait},
                                          {"pauses", 9, &Monkey::Pause},
                                          {"restarts", 1, &Monkey::Restart}};
    const Action* action = kActions;
    // A roll of 1,600 is past the 1,570 for taps, and the 30 left over fall within the 100 for
    // double taps.
    for (int roll = whims.Range(0, 2000); roll >= action->share; ++action) roll -= action->share;
    ++tally.actions[action->name];
    (this->*action->perform)();
}

void Monkey::Tap() {
    Touch(Aim());
    Frame(OneIn(10) ? 0.1f : kUsualFrame);
    if (game->GetEngine().input.Focus() != nullptr) Type();
}

/// The second tap comes before the screen has had time to follow the first.
void Monkey::TapTwice() {
    const Vec2 point = Aim();
    Touch(point);
    Touch(point);
    Frame(0.001f);
    Frame(0.001f);
}

/// Buys until the purse is empty, or rolls until something happens on the board.
void Monkey::TapOnAndOn() {
    // Aimed once: the taps stay at this point even if the screen changes beneath them.
    const Vec2 point = Aim();
    for (int left = whims.Range(3, 30); left > 0; --left) {
        Touch(point);
        Frame(Time::kLongestFrame);
    }
}

void Monkey::TapAnywhere() {
    Touch(AnyPoint());
    Frame(kUsualFrame);
}

void Monkey::Drag() {
    Push({Kind::kPress, Aim()});
    const Vec2 to = AnyPoint();
    Push({Kind::kMove, to});
    Frame(kUsualFrame);
    Push({OneIn(8) ? Kind::kCancel : Kind::kRelease, to});
    Frame(kUsualFrame);
}

void Monkey::Hold() {
    const Vec2 point = Aim();
    Push({Kind::kPress, point});
    for (int left = whims.Range(1, 6); left > 0; --left) Frame(0.2f);
    Push({Kind::kRelease, point});
    Frame(kUsualFrame);
}

void Monkey::Turn() {
    Push({Kind::kWheel, AnyPoint(), whims.Range(-10.f, 10.f)});
    Frame(kUsualFrame);
}

void Monkey::Type() {
    // Among them are a number too long for 64 bits, a negative one, and markup with a placeholder.
    constexpr const char* kTexts[] = {
        "WELCOME",           "SUPPLY", "FRIENDS", "NOADS", "0", "7", "120", "-1", "99999999999999999999999",
        "<color=red>万象{0}"};
    constexpr Kind kKeys[] = {Kind::kBackspace, Kind::kDelete, Kind::kLeft, Kind::kRight,
                              Kind::kHome,      Kind::kEnd,    Kind::kEnter};
    // Three times in four up to 32 characters are erased first; otherwise the text joins what is
    // there.
    for (int erased = OneIn(4) ? 0 : 32; erased > 0; --erased) Push({Kind::kBackspace});
    Push({.kind = OneIn(8) ? Kind::kComposition : Kind::kText, .text = AnyOf(kTexts, whims)});
    if (OneIn(3)) Push({AnyOf(kKeys, whims)});
    Frame(kUsualFrame);
}

/// Long enough, at times, for a video to end or automatic dice to go round the board.
void Monkey::Wait() {
    // One wait in 20 lasts 90 frames, a quarter of the others 18, and the rest 3.
    for (int left = OneIn(20) ? 90 : OneIn(4) ? 18 : 3; left > 0; --left) Frame(Time::kLongestFrame);
}

void Monkey::Pause() {
    game->Pause();
    if (OneIn(2)) Frame(Time::kLongestFrame);
    game->GetEngine().Resume();
    Frame(kUsualFrame);
}

/// One restart in three follows a kill.
void Monkey::Restart() {
    if (!OneIn(3)) game->Quit();
    Stop();
    MoveClock();
    // Changed, like the clock, before Start hands the options to the new game. It is drawn from
    // `whims`, so a replay gets the same one.
    options.seed = whims.Bits();
    Start();
}

void Monkey::Start() {
    constexpr PixelSize kWindows[] = {{720, 1280}, {360, 800}, {800, 600}};
    options.scene = OneIn(4) ? kFirstScene : kGameScene;
    options.settings.video = {.fails_to_play = OneIn(12), .rewards_twice = OneIn(4)};
    game.emplace(options, AnyOf(kWindows, whims), tally.savesLoaded);
}

void Monkey::Stop() {
    // Must come first, since the count below includes the game's own objects.
    game.reset();
    Expect(Referable::LiveCount() == 0, "a game leaves no object behind");
}

/// Mostly onwards; but a time server may be wrong by decades, or silent.
void Monkey::MoveClock() {
    constexpr double kHour = 3600;
    // 25 hours stand here twice and so come up in two of seven draws; one step goes back.
    constexpr double kSteps[] = {60, kHour, 9 * kHour, 25 * kHour, 25 * kHour, 1000 * kHour, -30 * kHour};
    const DateTime strangeAnswers[] = {DateTime::MinValue(), DateTime(1968, 2, 1), DateTime(2104, 2, 1)};
    clock = clock.AddSeconds(AnyOf(kSteps, whims));
    // A strange answer is not kept in `clock`, so the next restart goes on from the sensible time.
    options.fixedTime = OneIn(6) ? AnyOf(strangeAnswers, whims) : clock;
}

void Monkey::Touch(Vec2 point) {
    // No frame runs between the two, so the next one meets a whole tap at once.
    Push({Kind::kPress, point});
    Push({Kind::kRelease, point});
}

void Monkey::Frame(float realSeconds) {
    game->Frame(realSeconds);
    // `frames` counts in the kSometimes mode alone, where one frame in 40 is drawn.
    if (drawing == Drawing::kAlways ||
        (drawing == Drawing::kSometimes && ++frames % kFramesBetweenDrawings == 0)) {
        game->Draw();
    }
}

Vec2 Monkey::Aim() {
    const std::optional<Vec2> point = controls.Pick(game->GetEngine().scenes.Root(), whims);
    // A hit clears the count. A miss still yields a random point, until 500 in a row end the
    // trial.
    missesInARow = point ? 0 : missesInARow + 1;
    Expect(missesInARow < kMostMissesInARow, "the player is never left with nothing to touch");
    return point ? *point : AnyPoint();
}

Vec2 Monkey::AnyPoint() { return game->GetEngine().screen.Size() * Vec2{whims.Value(), whims.Value()}; }

}  // namespace myriad
