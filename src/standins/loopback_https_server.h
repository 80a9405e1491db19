#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"

namespace myriad {

/// An HTTPS server for one path on a free loopback port. Its key and certificate are made when it starts
/// and never leave memory.
class LoopbackHttpsServer {
public:
    struct Reply {
        int status = 200;
        std::string body;  ///< JSON.
    };
    /// Answers a POST, one at a time, on the server's thread.
    using Handler = std::function<Reply(const HttpRequest&)>;

    /// Throws std::runtime_error when it cannot listen.
    LoopbackHttpsServer(std::string_view path, Handler handler);
    ~LoopbackHttpsServer();

    /// "https://127.0.0.1:port".
    const std::string& Url() const { return url; }
    /// What a client must trust, as PEM text.
    const std::string& Certificate() const { return certificate; }

private:
    struct Running;

    std::string url;
    std::string certificate;
    std::unique_ptr<Running> running;
};

}  // namespace myriad
