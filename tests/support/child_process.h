#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/folders.h"

namespace myriad {

/// How long a test waits for something that it expects to happen soon.
constexpr std::chrono::seconds kPatience{30};

/// Tries `isDone` until it holds. False when it has not within `limit`.
bool Eventually(const std::function<bool()>& isDone, std::chrono::seconds limit = kPatience);

/// A program that runs beside the test. It is killed at the end of the scope, or when the test dies.
class ChildProcess {
public:
    /// The first word is looked up on the PATH.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int Id() const { return id; }
    void Signal(int signal);
    bool HasEnded();
    /// The exit status, or 128 plus the signal that ended it. Empty when it does not end within `limit`.
    std::optional<int> Wait(std::chrono::seconds limit = kPatience);

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder streams;
    int id = 0;
    std::optional<int> status;
};

}  // namespace myriad
