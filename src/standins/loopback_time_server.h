#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/file_descriptor.h"

namespace myriad {

/// A time server on a free loopback port, answering from a thread of its own while it lives.
class LoopbackTimeServer {
public:
    /// The datagram to send back for a request, if any.
    using Responder = std::function<std::optional<std::string>(std::string_view request)>;

    explicit LoopbackTimeServer(Responder respond = AnswerWithSystemClock);
    ~LoopbackTimeServer();

    /// "127.0.0.1:port".
    const std::string& Address() const { return address; }
    /// While silent it answers nothing, as a server behind a network that is down.
    void StaySilent(bool silent) { isSilent = silent; }

private:
    static std::optional<std::string> AnswerWithSystemClock(std::string_view request);
    void Serve(const std::stop_token& stop, const Responder& respond) const;

    FileDescriptor socket;
    std::string address;
    std::atomic<bool> isSilent = false;
    std::jthread thread;
};

}  // namespace myriad
