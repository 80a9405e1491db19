#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace myriad {

/// The thread on which a stand-in calls the game back, as the SDK it stands for would.
class EventThread {
public:
    /// Jobs run in order, and a run on virtual time waits for them. Call it from the main thread.
    void Run(std::function<void()> job);

private:
    std::function<void()> NextJob(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<std::function<void()>> jobs;
    std::jthread thread{[this](const std::stop_token& stop) {
        while (const auto job = NextJob(stop)) job();
    }};
};

}  // namespace myriad
