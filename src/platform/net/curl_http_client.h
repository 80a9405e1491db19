#pragma once

#include <atomic>
#include <future>
#include <vector>

#include "engine/net/http_client.h"

namespace myriad {

/// Speaks HTTPS only, verifies the certificate and the host name, and follows no redirect. Each request
/// has a thread of its own.
class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        std::string extraAuthority;  ///< PEM text, trusted beside the system's authorities.
        long timeoutMilliseconds = 10'000;
    };

    explicit CurlHttpClient(Options given);
    /// Abandons the requests that are still under way.
    ~CurlHttpClient() override;

    void Post(HttpRequest request, Callback done) override;

private:
    HttpResponse Perform(const HttpRequest& request);

    Options options;
    std::atomic<bool> abandoned = false;
    std::vector<std::future<void>> transfers;
};

}  // namespace myriad
