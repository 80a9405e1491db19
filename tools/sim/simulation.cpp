/*
 * Plays the days as separate sittings that share one save folder and one log, so each start of the
 * game goes on from what the last Quit saved. Simulate first makes sure that the folder holds no
 * save, then runs the long first evening and two sittings for each further day, and returns what
 * the log gathered.
 */
#include "sim/simulation.h"

#include <stdexcept>

#include "engine/core/temporary_folder.h"
#include "foundation/text/format.h"
#include "services/startup/scene_names.h"
#include "sim/player/player.h"
#include "sim/sitting.h"
#include "sim/standing.h"
#include "state/save/save_store.h"

namespace myriad {
namespace {

constexpr int kMorning = 8;
constexpr int kEvening = 20;
constexpr int kSittingMinutes = 30;
/// Keeps the random sources of all sittings of all seeds apart.
constexpr std::uint64_t kSittingsPerSeed = 100'000;

/// No festival falls into the month that follows.
DateTime StartOf(int day, int hour) { return DateTime(2026, 3, 20, hour).AddDays(day - 1); }

}  // namespace

Pacing Simulate(const SimOptions& options, const std::function<void(const std::string&)>& tell) {
    const TemporaryFolder scratch;
    DriverOptions start{
        .app = {.dataFolder = options.saveTo.empty() ? scratch.Path().string() : options.saveTo,
                .assetsFolder = options.assetsFolder,
                .seed = options.seed * kSittingsPerSeed,
                .scene = std::string(kGameScene)}};
    if (SaveStore(start.app.dataFolder).Load().status != SaveStore::Status::kMissing) {
        throw std::runtime_error(options.saveTo + " holds a save already");
    }

    PacingLog log;
    const auto sit = [&](int day, int hour, int minutes) {
        start.app.fixedTime = StartOf(day, hour);
        // Seed 1 gives 100001, 100002 and so on. The default 30 days take 59 sittings, well within
        // the numbers set aside for one seed.
        ++start.app.seed;
        Sitting sitting(options, log, start, minutes * 60);
        Play(sitting, [&] {
            tell(Format("day {0}, {1} min: evolves; {2}", day, static_cast<int>(sitting.Elapsed() / 60),
                        DescribeStanding()));
        });
        // Day 1 has only an evening sitting, so it ends here too. The standing describes the
        // running game and is therefore told before Quit.
        if (hour == kEvening) {
            log.EndDay();
            tell(Format("day {0} ends: {1}", day, DescribeStanding()));
        }
        sitting.Quit();
    };
    sit(1, kEvening, options.firstSittingMinutes);
    for (int day = 2; day <= options.days; ++day) {
        sit(day, kMorning, kSittingMinutes);
        sit(day, kEvening, kSittingMinutes);
    }
    return log.Result();
}

}  // namespace myriad
