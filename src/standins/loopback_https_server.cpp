/*
 * Runs an HTTPS server on the loopback address that answers one POST path through a handler. The
 * constructor makes a key and a self-signed certificate, keeps the certificate as PEM text, binds
 * a free port, builds the address from it and listens on a thread of its own. The destructor stops
 * the server and waits for that thread.
 */
#include "standins/loopback_https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <future>

namespace myriad {
namespace {

constexpr const char* kHost = "127.0.0.1";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot start the local HTTPS server");
}

Owned<X509> SelfSignedCertificate(EVP_PKEY* key) {
    constexpr long kDay = 24 * 3600;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(fields), 1);
    // Valid from a day ago, so a clock that runs slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(fields), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(fields), 365 * kDay);
    X509_NAME* name = X509_get_subject_name(fields);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1,
                               -1, 0);
    X509_set_issuer_name(fields, name);
    X509_set_pubkey(fields, key);
    const Owned<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, (std::string("IP:") + kHost).c_str()),
        X509_EXTENSION_free);
    // Signing comes last because the signature covers the fields and the extension.
    Require(address && X509_add_ext(fields, address.get(), -1) && X509_sign(fields, key, EVP_sha256()));
    return certificate;
}

std::string PemText(X509* certificate) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
    Require(PEM_write_bio_X509(memory.get(), certificate));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // Copies the text, which belongs to the BIO and goes with it on return.
    return std::string(text, size);
}

}  // namespace

// Members are destroyed in reverse order, so the future, which waits for its thread, goes before
// the server that the thread uses.
struct LoopbackHttpsServer::Running {
    Running(X509* certificate, EVP_PKEY* key) : server(certificate, key) {}

    httplib::SSLServer server;
    std::future<void> listening;
};

LoopbackHttpsServer::LoopbackHttpsServer(std::string_view path, Handler handler) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr);
    const Owned<X509> own = SelfSignedCertificate(key.get());
    certificate = PemText(own.get());
    running = std::make_unique<Running>(own.get(), key.get());

    httplib::SSLServer& server = running->server;
    // A single worker runs the handler for one request at a time, so what it touches needs no lock
    // against other requests.
    server.new_task_queue = [] { return new httplib::ThreadPool(1); };
    server.set_payload_max_length(1 << 16);
    server.Post(std::string(path), [handler](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = handler({request.path, request.get_header_value("Content-Type"), request.body});
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });
    // Binding before the thread starts makes the port, and so the address, known when the
    // constructor returns.
    const int port = server.bind_to_any_port(kHost);
    Require(port > 0);
    url = std::string("https://") + kHost + ':' + std::to_string(port);
    running->listening = std::async(std::launch::async, [&server] { server.listen_after_bind(); });
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    // A stop that comes before the thread has begun to listen would be lost.
    while (!running->server.is_running()) {
        // A finished future means that listening has already ended; is_running would stay false
        // and the loop would not end.
        if (running->listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) return;
    }
    running->server.stop();
    running->listening.wait();
}

}  // namespace myriad
