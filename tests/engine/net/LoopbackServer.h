#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A small HTTP server on a free loopback port, on threads of its own, for the web request tests.
///   GET  /text          "hello", dated kDate
///   POST /echo          the body, the Authorization header and the Content-Type header, joined by '|'
///   GET  /status/N      status N with the body "status"
///   GET  /big           a reply larger than a client accepts
///   GET  /held          waits until Release (or ten seconds), then "held"
///   GET  /order/N       records N once it has answered; /order/0 answers after a short delay
class LoopbackServer {
public:
    static constexpr const char* kDate = "Tue, 29 Dec 2026 07:00:00 GMT";

    /// With a certificate and key (PEM files) it speaks HTTPS.
    LoopbackServer(const std::filesystem::path& certificate = {}, const std::filesystem::path& key = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Scheme, address and port, without a trailing slash.
    std::string Origin() const { return origin; }

    void Release();
    int HeldStarted() const { return heldStarted; }
    std::vector<int> Order();

private:
    void Route();

    std::unique_ptr<httplib::Server> http;
    std::string origin;
    std::thread listener;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::atomic<int> heldStarted = 0;
    std::vector<int> order;
};

/// Writes a self-signed certificate for 127.0.0.1 and its private key, both PEM.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key);
