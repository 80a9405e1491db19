/*
 * Senders append work under the queue's mutex, and `Deliver` runs it on the thread that calls it.
 * The queue is held by shared pointer, so a sender that outlives the mailbox still has a valid
 * place to post.
 */
#include "engine/core/mailbox.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace myriad {

struct Mailbox::Queue {
    std::mutex mutex;
    std::condition_variable senderGone;
    std::vector<std::function<void()>> posted;
    int awaitedSenders = 0;
};

void Mailbox::Sender::Post(std::function<void()> work) const {
    const std::lock_guard lock(queue->mutex);
    queue->posted.push_back(std::move(work));
}

Mailbox::Mailbox() : queue(std::make_shared<Queue>()) { BecomeInstance(); }

Mailbox::Sender Mailbox::MakeSender() const {
    Sender sender;
    sender.queue = queue;
    return sender;
}

Mailbox::Sender Mailbox::MakeAwaitedSender() const {
    Sender sender = MakeSender();
    // The pointer is null but still counts its owners, so the deleter runs once, when the last
    // copy goes.
    sender.awaited = std::shared_ptr<void>(nullptr, [queue = queue](void*) {
        const std::lock_guard lock(queue->mutex);
        --queue->awaitedSenders;
        queue->senderGone.notify_all();
    });
    const std::lock_guard lock(queue->mutex);
    ++queue->awaitedSenders;
    return sender;
}

void Mailbox::WaitForSenders() const {
    std::unique_lock lock(queue->mutex);
    queue->senderGone.wait(lock, [this] { return queue->awaitedSenders == 0; });
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> due;
    {
        // Work runs after the lock is released, so it may post again without deadlock.
        const std::lock_guard lock(queue->mutex);
        due.swap(queue->posted);
    }
    for (const auto& work : due) work();
}

}  // namespace myriad
