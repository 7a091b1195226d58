/*
 * Runs an HTTP or HTTPS server on its own threads and hands its requests to one Handler. The
 * constructor depends on its order: limits first, because the socket options apply when the socket
 * is made, then the routes, then binding, which yields the port for the origin. The listening
 * thread starts last, so a failure before it reaches the caller as an exception with no thread
 * left to join.
 */
#include "backend/Server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Wavebreak::Backend {
namespace {

constexpr std::size_t kLargestBody = std::size_t{16} * 1024;
// The handler runs on these threads, so up to four calls of it may overlap and it must allow for
// that.
constexpr std::size_t kWorkerThreads = 4;
constexpr int kIdleSeconds = 2;

std::unique_ptr<httplib::Server> Create(const ServerSettings& settings) {
    if (settings.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(settings.certificateFile.c_str(), settings.keyFile.c_str());
    // The SSL server's constructor does not throw on a bad file; only is_valid tells.
    if (!server->is_valid()) throw std::runtime_error("cannot use the certificate and key");
    return server;
}

void SetLimits(httplib::Server& server) {
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server.set_payload_max_length(kLargestBody);
    // An idle kept-alive connection would hold a worker, and with it the game's exit.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(kIdleSeconds);
    server.set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

/// The size limit holds only for a body sent as it is, with its length declared.
bool HasUnboundedBody(const httplib::Request& request) {
    // A chunked body declares no total and a compressed one grows when unpacked. A POST without
    // Content-Length is refused too, while a GET without one passes.
    return request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
           (request.method != "GET" && !request.has_header("Content-Length"));
}

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    if (!reply.date.empty()) response.set_header("Date", reply.date);
}

void AddRoutes(httplib::Server& server, const std::string& scheme, const Handler& handler) {
    const auto serve = [scheme, handler](const httplib::Request& request, httplib::Response& response) {
        // The last field repeats the Host the client sent, so it can differ from Origin(), for
        // example when the client used localhost for 127.0.0.1.
        Write(handler({request.method, request.path, request.get_header_value("Authorization"), request.body,
                       scheme + request.get_header_value("Host")}),
              response);
    };
    // A path of more than 256 characters matches no route and never reaches the handler. Each
    // route keeps its own copy of `serve`, since the routes outlive this call.
    server.Get(".{0,256}", serve).Post(".{0,256}", serve);
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!HasUnboundedBody(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = kLengthRequired;
        return httplib::Server::HandlerResponse::Handled;
    });
}

int Bind(httplib::Server& server, const ServerSettings& settings) {
    // Port 0 gives the port the system chose. A fixed port such as 8780 gives 8780 when bound, and
    // both ways report failure as -1.
    const int port = settings.port == 0                                  ? server.bind_to_any_port(settings.host)
                     : server.bind_to_port(settings.host, settings.port) ? settings.port
                                                                         : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
    return port;
}

}  // namespace

Server::Server(const Handler& handler, const ServerSettings& settings) : http(Create(settings)) {
    const std::string scheme = settings.certificateFile.empty() ? "http://" : "https://";
    SetLimits(*http);
    AddRoutes(*http, scheme, handler);
    origin = fmt::format("{}{}:{}", scheme, settings.host, Bind(*http, settings));
    Listen();
}

void Server::Listen() {
    listener = std::thread([this] {
        http->listen_after_bind();
        // Also ends the wait below when the loop returns at once and is_running never becomes true
        // for it to see.
        finished = true;
    });
    // A stop that came before the loop had started would be lost.
    while (!http->is_running() && !finished) std::this_thread::yield();
}

Server::~Server() {
    // Stopping makes listen_after_bind return, so the join can end. Destroying the thread unjoined
    // would terminate the program.
    http->stop();
    listener.join();
}

}  // namespace Wavebreak::Backend
