#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/folders.h"

namespace myriad {

/// Tries `isDone` until it holds. False when it has not within half a minute.
bool Eventually(const std::function<bool()>& isDone);

/// A program that runs beside the test. It is killed at the end of the scope, or when the test dies.
class ChildProcess {
public:
    /// The first word is looked up on the PATH.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Signal(int signal);
    bool HasEnded();
    /// The exit status, or 128 plus the signal that ended it. Empty when it does not end.
    std::optional<int> Wait();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder streams;
    int id = 0;
    std::optional<int> status;
};

}  // namespace myriad
