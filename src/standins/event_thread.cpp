/*
 * Queues jobs and hands them out oldest first; once a stop is requested and the queue is empty,
 * NextJob's empty function ends the thread's loop.
 */
#include "standins/event_thread.h"

#include "engine/core/mailbox.h"

namespace myriad {

void EventThread::Run(std::function<void()> job) {
    // Travels inside the job and is released with it, after the run.
    auto awaited = Mailbox::Instance()->MakeAwaitedSender();
    const std::lock_guard lock(mutex);
    jobs.emplace_back([job = std::move(job), awaited = std::move(awaited)] { job(); });
    jobAdded.notify_one();
}

std::function<void()> EventThread::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    if (!jobAdded.wait(lock, stop, [this] { return !jobs.empty(); })) return {};
    auto job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

}  // namespace myriad
