/*
 * Runs the backend as a program of its own, from the command line to a stop signal. Run fills the
 * settings from the options and the environment, then ServeUntilStopped blocks the signals, builds
 * the Api and the Server on top of it, and sleeps while the server's threads do the work. SIGINT
 * or SIGTERM ends the wait, the objects close in reverse order and the status is 0.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/Api.h"
#include "backend/Server.h"

namespace {

using namespace Wavebreak::Backend;

// Replaces the 0 in ServerSettings, so that a run without --port has a predictable address.
constexpr int kDefaultPort = 8780;
constexpr int kUsageStatus = 2;

void DescribeOptions(CLI::App& app, ApiSettings& api, ServerSettings& server, long long& clockOffset) {
    app.add_option("--address", server.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", server.port, "Port to listen on; 0 takes a free one")
        ->default_val(kDefaultPort)
        ->check(CLI::Range(0, UINT16_MAX));
    app.add_option("--database", api.databaseFile, "SQLite file, created when missing")->required();
    app.add_option("--catalogue", api.catalogueFile, "Promo codes, packages and store versions")
        ->default_val(WAVEBREAK_ASSETS_DIR "/BackendCatalogue.json");
    app.add_option("--clock-offset", clockOffset, "Seconds the server's clock runs ahead of this machine's")
        ->default_val(0);
    app.add_option("--unavailable", api.unavailable, "API calls that fail, to try the game against a failing server");
    auto* certificate = app.add_option("--certificate", server.certificateFile, "TLS certificate (PEM)");
    // A key without a certificate is refused while parsing; otherwise the server would ignore it
    // and speak plain HTTP.
    app.add_option("--key", server.keyFile, "The certificate's private key (PEM)")->needs(certificate);
}

/// The token is not an option, because other users of the machine can read a command line.
std::string TokenFromEnvironment() {
    const char* token = std::getenv("WAVEBREAK_API_TOKEN");
    if (!token)
        throw std::runtime_error("set WAVEBREAK_API_TOKEN, for example to the output of `openssl rand -hex 32`");
    return token;
}

/// Must run before any thread starts, so that all of them leave these signals to sigwait.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(const ApiSettings& apiSettings, const ServerSettings& serverSettings) {
    const sigset_t signals = BlockStopSignals();
    Api api(apiSettings);
    // Declared after `api`, so it is destroyed first: its threads are joined before the object
    // they call goes away.
    const Server server([&api](const Call& call) { return api.Handle(call); }, serverSettings);
    // The server already accepts connections here, and the flush lets a program reading through a
    // pipe see the address at once.
    std::cout << server.Origin() << std::endl;
    int received = 0;
    // A signal that came during the start is still pending, because it was blocked, and ends this
    // wait immediately.
    sigwait(&signals, &received);
}

int Run(int argc, char** argv) {
    CLI::App app("Wavebreak's backend. Takes its API token from WAVEBREAK_API_TOKEN and prints its address.");
    ApiSettings api;
    ServerSettings server;
    long long clockOffset = 0;
    try {
        DescribeOptions(app, api, server, clockOffset);
        app.parse(argc, argv);
        // With an offset of 3600 the Api sees a time one hour ahead. With 0 its own default clock
        // stays in place.
        if (clockOffset != 0) api.clock = [clockOffset] { return std::time(nullptr) + clockOffset; };
        // Read after parsing, so that --help works without the variable.
        api.token = TokenFromEnvironment();
        ServeUntilStopped(api, server);
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. It must be caught before std::exception,
        // which would report it as a failure.
        return app.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "wavebreak-backend: " << error.what() << '\n';
        return kUsageStatus;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (...) {
        // Even the report of a failure failed: there is nothing left to say it with.
        return kUsageStatus;
    }
}
