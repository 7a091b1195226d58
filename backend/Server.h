#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "backend/Http.h"

namespace httplib {
class Server;
}

namespace Wavebreak::Backend {

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 0;                           ///< 0 takes any free port.
    std::filesystem::path certificateFile;  ///< PEM. Without one the server speaks plain HTTP.
    std::filesystem::path keyFile;
};

/// Serves `handler` over HTTP on threads of its own, from construction to destruction.
class Server {
public:
    /// Throws std::runtime_error when the address cannot be bound or the certificate not be used.
    explicit Server(const Handler& handler, const ServerSettings& settings = {});
    ~Server();

    /// Scheme, host and port, without a trailing slash.
    const std::string& Origin() const { return origin; }

private:
    void Listen();

    std::unique_ptr<httplib::Server> http;
    std::string origin;
    std::atomic<bool> finished = false;
    std::thread listener;
};

}  // namespace Wavebreak::Backend
