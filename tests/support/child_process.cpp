/*
 * Starts a command in a forked child whose output and errors go to two files, which the parent
 * reads back. HasEnded collects the exit status once and stores it; Wait, Signal and the
 * destructor all go through it.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace myriad {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Redirect(int stream, const char* file) {
    // dup2 gives a copy without the close-on-exec flag, so the command keeps the stream while the
    // first descriptor closes.
    dup2(open(file, O_WRONLY | O_CREAT | O_CLOEXEC, 0600), stream);
}

}  // namespace

bool Eventually(const std::function<bool()>& isDone, std::chrono::seconds limit) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Tests the condition before the clock, so even a limit of zero checks it once.
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    // execvp needs a null pointer after the last word.
    words.push_back(nullptr);
    const std::string output = streams.Path() / "output";
    const std::string errors = streams.Path() / "errors";

    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + command.front());
    if (id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A test that runs in the background of a shell inherits an ignored SIGINT.
    std::signal(SIGINT, SIG_DFL);
    Redirect(STDOUT_FILENO, output.c_str());
    Redirect(STDERR_FILENO, errors.c_str());
    execvp(words.front(), words.data());
    // Reached only if execvp failed. _exit skips the exit handlers copied from the parent.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    // Kills first, so that Wait soon ends and reaps the child.
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) {
    // Once reaped, the id may belong to another process, so an ended child gets no signal.
    if (!HasEnded()) kill(id, signal);
}

bool ChildProcess::HasEnded() {
    if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id) {
        // Follows the shell's convention: a child ended by SIGKILL, 9, gives 137.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status.has_value();
}

std::optional<int> ChildProcess::Wait(std::chrono::seconds limit) {
    Eventually([this] { return HasEnded(); }, limit);
    // Empty if the child still runs when the limit is up.
    return status;
}

std::string ChildProcess::Output() const { return Contents(streams.Path() / "output"); }

std::string ChildProcess::Errors() const { return Contents(streams.Path() / "errors"); }

}  // namespace myriad
