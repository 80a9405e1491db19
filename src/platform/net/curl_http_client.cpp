/*
 * Sends each POST on a thread of its own and returns the response through the mailbox, where the
 * callback runs. Perform blocks its thread for the whole transfer and shares with the client only
 * the options and the flag that abandons transfers. The client keeps a future for each transfer
 * and waits for them all when it is destroyed.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/mailbox.h"

namespace myriad {
namespace {

constexpr std::size_t kMaxBodyBytes = 1 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A chunk that would cross the limit fails the whole transfer, so a body is not delivered cut
    // short. Curl passes a size of 1, which makes `count` the number of bytes.
    if (body.size() + count > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

// Any result but 0 makes curl abort the transfer.
int IsAbandoned(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<std::atomic<bool>*>(flag);
}

/// Certificates given to curl replace its default bundle, so that bundle is handed back with them.
void TrustAlso(CURL* curl, std::string certificates) {
    char* bundlePath = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CAINFO, &bundlePath);
    if (std::ifstream bundle(bundlePath != nullptr ? bundlePath : ""); bundle) {
        certificates.append("\n").append(std::istreambuf_iterator(bundle), {});
    }
    // Curl has to copy the blob, since the string ends with this function.
    curl_blob blob{certificates.data(), certificates.size(), CURL_BLOB_COPY};
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
}

void Restrict(CURL* curl, const CurlHttpClient::Options& options) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are not followed: a 302 comes back as answered but not succeeded.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMilliseconds);
    // Signals concern the whole process and do not suit transfers on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise the time-out waits for a name look-up that hangs.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    if (!options.extraAuthority.empty()) TrustAlso(curl, options.extraAuthority);
}

/// No proxy of the environment could reach these.
bool IsLoopback(std::string_view url) {
    // With the colon in the prefix, a longer host name that begins with localhost does not match.
    return url.starts_with("https://127.0.0.1:") || url.starts_with("https://localhost:");
}

}  // namespace

CurlHttpClient::CurlHttpClient(Options given) : options(std::move(given)) {
    // Done before any transfer thread exists.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
    // The flag goes first so that running transfers end early. Clearing the futures then waits for
    // their threads, and only after that may curl be cleaned up.
    abandoned = true;
    transfers.clear();
    curl_global_cleanup();
}

void CurlHttpClient::Post(HttpRequest request, Callback done) {
    // Drops finished transfers, or the list would grow with every request.
    std::erase_if(transfers, [](const auto& transfer) {
        return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const auto transfer = [this](HttpRequest request, Callback done, Mailbox::Sender mainThread) {
        mainThread.Post([response = Perform(request), done = std::move(done)] { done(response); });
    };
    // The future has to be kept: the destructor of one from std::async waits for its thread, which
    // would make Post block.
    transfers.push_back(std::async(std::launch::async, transfer, std::move(request), std::move(done),
                                   Mailbox::Instance()->MakeAwaitedSender()));
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) {
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    std::string body;
    Restrict(curl, options);
    if (IsLoopback(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // With the size given, a body may contain zero bytes. Curl does not copy it, so the request
    // must outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Without this curl would not call IsAbandoned.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandoned);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        LogInfo("HTTPS request failed: {}", curl_easy_strerror(result));
        // Whatever part of the body had arrived is dropped.
        return {};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2 and succeeds; 404 / 100 is 4, which fails but still counts as answered and
    // keeps its body.
    return {.succeeded = status / 100 == 2, .body = std::move(body), .answered = true};
}

}  // namespace myriad
