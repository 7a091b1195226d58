#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "backend/Database.h"

namespace Wavebreak::Backend {

enum class PlayerId : std::int64_t {};

inline Value AsValue(PlayerId player) {
    return static_cast<std::int64_t>(player);
}

/// A well-formed request that the rules do not allow. Its text is a translation key the client may show.
/// Throwing it undoes the request's transaction.
struct Refusal : std::runtime_error {
    explicit Refusal(const char* reason = "ServerError") : std::runtime_error(reason) {}
};

/// Players and their sessions. A device has one session at a time, and only the session's digest is stored.
class Accounts {
public:
    explicit Accounts(Database& database) : database(database) {}

    /// A new session of the device's one guest, who is created on first use.
    std::string SignInGuest(const std::string& device);

    /// A new session of a platform account. An account seen for the first time takes over the device's guest,
    /// so that signing in keeps the progress made so far.
    std::string SignInWith(const std::string& provider, const std::string& subject, const std::string& device);

    /// Throws Refusal unless `session` is the current session of `device`.
    PlayerId Authenticate(const std::string& device, const std::string& session);

    bool IsGuest(PlayerId player);

private:
    std::string OpenSession(const std::string& provider, const std::string& subject, const std::string& device);

    Database& database;
};

}  // namespace Wavebreak::Backend
