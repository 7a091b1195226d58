#include "engine/net/LoopbackServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr auto kHeldLimit = std::chrono::seconds(10);
// Long enough for later /order requests to overtake number 0 if they ran side by side with it.
constexpr auto kFirstOrderDelay = std::chrono::milliseconds(150);
constexpr std::size_t kBigReply = std::size_t{2} << 20;
constexpr long kCertificateSeconds = 3600;
constexpr auto kStartPoll = std::chrono::milliseconds(1);

std::unique_ptr<httplib::Server> MakeServer(const std::filesystem::path& certificate,
                                            const std::filesystem::path& key) {
    // An empty certificate path selects plain HTTP, and the key is then ignored.
    if (certificate.empty()) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

}  // namespace

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : http(MakeServer(certificate, key)) {
    // An SSL server is invalid when its certificate or key cannot be loaded. Throwing here, before
    // the listener thread exists, leaves nothing to join.
    if (!http->is_valid()) throw std::runtime_error("the test server cannot start");
    Route();
    // A kept-alive connection would hold a server thread, and so the server's end, for seconds.
    http->set_keep_alive_max_count(1);
    // Binding apart from listening yields the port number before the thread starts, and the origin
    // is built from it.
    const int port = http->bind_to_any_port("127.0.0.1");
    origin = (certificate.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    listener = std::thread([this] { http->listen_after_bind(); });
    // Stopping a server whose loop has not started yet would leave the loop running.
    while (!http->is_running()) std::this_thread::sleep_for(kStartPoll);
}

LoopbackServer::~LoopbackServer() {
    // Held handlers are let go first; otherwise the join could wait for them up to kHeldLimit.
    Release();
    http->stop();
    listener.join();
}

void LoopbackServer::Release() {
    const std::lock_guard lock(mutex);
    // The flag stays set, so a /held request that comes later is answered at once too.
    isReleased = true;
    released.notify_all();
}

std::vector<int> LoopbackServer::Order() {
    const std::lock_guard lock(mutex);
    return order;
}

void LoopbackServer::Route() {
    http->Get("/text", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", kDate);
        res.set_content("hello", "text/plain");
    });
    http->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        const std::string echo =
            req.body + "|" + req.get_header_value("Authorization") + "|" + req.get_header_value("Content-Type");
        res.set_content(echo, "text/plain");
    });
    http->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status", "text/plain");
    });
    http->Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(kBigReply, 'x'), "text/plain");
    });
    http->Get("/held", [this](const httplib::Request&, httplib::Response& res) {
        // Counted before the wait, so a test can see that the request has reached the server while
        // it is still unanswered.
        ++heldStarted;
        std::unique_lock lock(mutex);
        // The predicate covers a release that came before the wait as well as spurious wake-ups.
        released.wait_for(lock, kHeldLimit, [this] { return isReleased; });
        res.set_content("held", "text/plain");
    });
    http->Get(R"(/order/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        const int number = std::stoi(req.matches[1]);
        // The sleep comes before the lock, so other requests could record their numbers meanwhile.
        if (number == 0) std::this_thread::sleep_for(kFirstOrderDelay);
        const std::lock_guard lock(mutex);
        order.push_back(number);
        res.set_content(std::to_string(number), "text/plain");
    });
}

void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> x509(X509_new(), X509_free);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), kCertificateSeconds);
    X509_set_pubkey(x509.get(), pair.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as self-signing requires. Signing comes last because
    // the signature covers the fields set above.
    X509_set_issuer_name(x509.get(), name);
    X509_sign(x509.get(), pair.get(), EVP_sha256());

    const std::unique_ptr<FILE, int (*)(FILE*)> certificateFile(std::fopen(certificate.c_str(), "w"), std::fclose);
    const std::unique_ptr<FILE, int (*)(FILE*)> keyFile(std::fopen(key.c_str(), "w"), std::fclose);
    if (!certificateFile || !keyFile) throw std::runtime_error("cannot write the test certificate");
    PEM_write_X509(certificateFile.get(), x509.get());
    // No cipher is given, so the key is written unencrypted and loads without a password. The
    // files are closed on return, which flushes them for the server to read.
    PEM_write_PrivateKey(keyFile.get(), pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
}
