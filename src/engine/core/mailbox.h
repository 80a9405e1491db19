#pragma once

#include <functional>
#include <memory>

#include "engine/core/singleton.h"

namespace myriad {

/// Carries work from other threads to the main thread, which runs it at the start of a frame.
class Mailbox : public Singleton<Mailbox> {
    struct Queue;

public:
    /// A thread's way in. It may be copied and may outlive the game, which then drops what it posts.
    class Sender {
    public:
        void Post(std::function<void()> work) const;

    private:
        friend class Mailbox;
        std::shared_ptr<Queue> queue;
        std::shared_ptr<void> awaited;
    };

    Mailbox();

    Sender MakeSender() const;
    /// For work that takes real time, such as a request on a socket: `WaitForSenders` waits until every
    /// copy of this sender is gone.
    Sender MakeAwaitedSender() const;
    /// Lets a run on virtual time hold still while the real world answers.
    void WaitForSenders() const;

    /// Runs what has been posted so far.
    void Deliver();

private:
    std::shared_ptr<Queue> queue;
};

}  // namespace myriad
