/*
 * Forks a game that saves over and over, kills it at a random moment and checks what is left on
 * disk, again and again on one folder. The child numbers its saves and notes its progress in
 * shared memory, which the parent reads after the kill. The number found on disk is where the next
 * run starts, and that run must have loaded the same save.
 */
#include "faults/kills.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "app/driver/driver.h"
#include "engine/core/file_descriptor.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "faults/broken_promise.h"
#include "faults/first_save.h"
#include "state/global_role.h"

namespace myriad {
namespace {

using Clock = std::chrono::steady_clock;

/// What the game tells its killer, in memory that outlives it. Saves are numbered from 1.
struct Ledger {
    // Raised before a save starts, while `finished` follows after it, so the two differ by 1 while
    // a save is under way.
    std::atomic<int> begun;
    std::atomic<int> finished;
    std::atomic<int> savesOfThisRun;
};

/// The number travels in a list that no rule touches.
int NumberOf(const DataSave& save) {
    return save.saveAward.listAwards.empty() ? 0 : save.saveAward.listAwards.front().count;
}

[[noreturn]] void PlayAndSave(const AppOptions& options, Ledger& ledger) try {
    // The loop below has no end of its own, so the child must die with its parent.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const LogRedirect silence([](LogLevel, std::string_view) {});
    Driver game({.app = options});
    game.Wait(0.05);
    // The parent set `finished` to the number it found on disk before the fork.
    Expect(NumberOf(GameState().dataSave) == ledger.finished, "the game goes on from the save on disk");
    for (;; ++ledger.savesOfThisRun) {
        const int number = ++ledger.begun;
        GameState().dataSave.saveAward.listAwards = {{"save", number}};
        game.Frame();
        game.Pause();
        ledger.finished = number;
        game.Resume();
    }
} catch (const std::exception& error) {
    // Unwinding has already destroyed `silence`, so it does not swallow this message.
    LogError("{}", error.what());
    // Skips the exit handlers and the buffers copied from the parent, which sees a normal exit and
    // reports it as a broken promise.
    _exit(1);
}

class Killer {
public:
    explicit Killer(const AppOptions& options) : options(options), random(options.seed) {
        Expect(memory != MAP_FAILED, "there is memory to share");
    }
    ~Killer() { munmap(memory, sizeof(Ledger)); }

    void StartAndKill() {
        Ledger& ledger = *new (memory) Ledger{onDisk, onDisk, 0};
        ++options.seed;
        const pid_t game = CheckCall(fork(), "fork");
        if (game == 0) PlayAndSave(options, ledger);
        AwaitMoment(game, ledger);
        // The game may have ended by itself. It has not been reaped yet, so its process number
        // cannot belong to another, and waitpid still tells how it ended.
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        Expect(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game runs until it is killed");
        Inspect(ledger);
    }

    void Report(int kills) const {
        fmt::print(
            "{} kills, {} saves: {} before a run's first save was finished, {} between a save's first "
            "byte and its renaming, {} just after that; no save was lost\n",
            kills, onDisk, early, midWrite, justRenamed);
    }

private:
    /// One kill in five falls into the start-up, the others anywhere in a save or the frame between two.
    void AwaitMoment(pid_t game, const Ledger& ledger) {
        // `startUp` is zero until a run has measured it, so the first kill never falls here. With
        // 400 ms measured and a random 0.25, the kill comes after 100 ms.
        if (startUp > Clock::duration::zero() && random.Range(0, 5) == 0) {
            return std::this_thread::sleep_for(startUp * random.Value());
        }
        startUp = AwaitSaves(game, ledger, 1);
        // The second wait measures one round of frame and save; a random stretch of up to three
        // such rounds can end at any point in one.
        std::this_thread::sleep_for(AwaitSaves(game, ledger, 2) * random.Range(0.f, 3.f));
    }

    /// How long it took, or how long the game lasted.
    static Clock::duration AwaitSaves(pid_t game, const Ledger& ledger, int saves) {
        const Clock::time_point start = Clock::now();
        for (siginfo_t end{}; ledger.savesOfThisRun < saves && end.si_pid == 0;) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            // While the game runs, si_pid stays 0. WNOWAIT leaves an ended one for the waitpid in
            // StartAndKill.
            waitid(P_PID, game, &end, WEXITED | WNOHANG | WNOWAIT);
        }
        return Clock::now() - start;
    }

    void Inspect(const Ledger& ledger) {
        const SaveStore::Loaded loaded = store.Load();
        Expect(loaded.status == SaveStore::Status::kLoaded, "the save loads after a kill");
        onDisk = NumberOf(loaded.tree);
        // With 42 begun and 41 finished, either may be on disk.
        Expect(onDisk == ledger.begun || onDisk == ledger.finished,
               "it is the last save or the last but one");

        const std::string temporary = store.SaveFile() + ".tmp";
        for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
            Expect(file.is_directory() || file.path() == store.SaveFile() || file.path() == temporary,
                   "no files pile up");
        }
        const bool hasSaved = ledger.savesOfThisRun > 0;
        early += !hasSaved;
        // The first save finished in this run renamed away any temporary file of an earlier kill,
        // so one found now was cut short in this run.
        midWrite += hasSaved && std::filesystem::exists(temporary);
        justRenamed += hasSaved && onDisk != ledger.finished;
    }

    AppOptions options;
    SaveStore store{options.dataFolder};
    Random random;
    void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Clock::duration startUp{};
    int onDisk = 0;  ///< The number of the save.
    int early = 0;
    int midWrite = 0;
    int justRenamed = 0;
};

}  // namespace

void RunKills(AppOptions options, int count) {
    const TemporaryFolder folder;
    options.dataFolder = folder.Path();
    WriteFirstSave(options, Progress::kMiddling);
    Killer killer(options);
    for (int kill = 0; kill < count; ++kill) killer.StartAndKill();
    killer.Report(count);
}

}  // namespace myriad
