#pragma once

#include <functional>
#include <string>

#include "engine/core/singleton.h"

namespace myriad {

struct HttpRequest {
    std::string url;
    std::string contentType;
    std::string body;
};

struct HttpResponse {
    bool succeeded = false;  ///< A whole answer came, with a status of 200 to 299.
    std::string body;        ///< Also that of an error status; empty when no whole answer came.
    /// A whole answer came, whatever its status. Without one the server was not reached, or not trusted: no
    /// address, no connection, a certificate refused, a time-out, an answer too long to take.
    bool answered = false;
};

/// Requests over HTTPS that never hold up a frame. The program owns one.
class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `done` runs in a later frame, on the main thread.
    virtual void Post(HttpRequest request, Callback done) = 0;

protected:
    HttpClient() { BecomeInstance(); }
};

}  // namespace myriad
