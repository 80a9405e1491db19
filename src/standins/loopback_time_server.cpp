/*
 * Binds a UDP socket to a loopback port that the system picks, then answers datagrams from one
 * background thread. The constructor has the socket bound and the address known before it starts
 * the thread, which uses the socket at once. Each request goes to the responder, and its result,
 * if there is one, goes back to the sender.
 */
#include "standins/loopback_time_server.h"

#include <netinet/in.h>

#include <chrono>

#include "foundation/time/ntp_packet.h"

namespace myriad {

LoopbackTimeServer::LoopbackTimeServer(Responder respond)
    : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), "time server") {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    CheckCall(::bind(socket.Get(), reinterpret_cast<sockaddr*>(&local), size), "time server");
    CheckCall(::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&local), &size), "time server");
    address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    thread = std::jthread(
        [this, respond = std::move(respond)](const std::stop_token& stop) { Serve(stop, respond); });
}

LoopbackTimeServer::~LoopbackTimeServer() {
    // Must come before the shutdown, since the woken thread checks this to decide whether to wait
    // again. `thread` is the last member, so it is joined before the socket is destroyed.
    thread.request_stop();
    // Wakes the thread from its wait for a request.
    ::shutdown(socket.Get(), SHUT_RD);
}

std::optional<std::string> LoopbackTimeServer::AnswerWithSystemClock(std::string_view request) {
    if (request.size() < kNtpPacketSize) return std::nullopt;
    return NtpAnswer(request,
                     std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
}

void LoopbackTimeServer::Serve(const std::stop_token& stop, const Responder& respond) const {
    while (!stop.stop_requested()) {
        char request[kNtpPacketSize];
        sockaddr client{};
        socklen_t clientSize = sizeof client;
        const auto size = ::recvfrom(socket.Get(), request, sizeof request, 0, &client, &clientSize);
        // A request that arrives during silence is already taken off the socket here, so it is
        // dropped, not answered later.
        if (size <= 0 || isSilent) continue;
        if (const auto answer = respond(std::string_view(request, size))) {
            ::sendto(socket.Get(), answer->data(), answer->size(), 0, &client, clientSize);
        }
    }
}

}  // namespace myriad
