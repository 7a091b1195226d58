/*
 * Turns sign-ins into player rows and device sessions, and later finds the player behind a device
 * and session pair. Both sign-ins end in OpenSession, which gives the caller the plain session and
 * stores its digest; Authenticate digests what it receives and looks for the same row.
 */
#include "backend/Accounts.h"

#include "backend/Secrets.h"

namespace Wavebreak::Backend {
namespace {

constexpr const char* kGuestProvider = "guest";

}  // namespace

std::string Accounts::SignInGuest(const std::string& device) {
    return OpenSession(kGuestProvider, device, device);
}

std::string Accounts::SignInWith(const std::string& provider, const std::string& subject, const std::string& device) {
    // A guest's subject is its device. If the account already has a player, UNIQUE (provider,
    // subject) makes OR IGNORE skip the change, and the guest row stays as it was.
    database.Run("UPDATE OR IGNORE players SET provider = ?, subject = ? WHERE provider = ? AND subject = ?",
                 {provider, subject, kGuestProvider, device});
    return OpenSession(provider, subject, device);
}

std::string Accounts::OpenSession(const std::string& provider, const std::string& subject, const std::string& device) {
    std::string session = RandomSecret();
    database.Run("INSERT OR IGNORE INTO players (provider, subject) VALUES (?, ?)", {provider, subject});
    // The row selected here must exist by now, or no session would be stored. The device is the
    // primary key, so REPLACE ends its former session.
    database.Run("INSERT OR REPLACE INTO sessions SELECT ?, ?, id FROM players WHERE provider = ? AND subject = ?",
                 {device, Digest(session), provider, subject});
    return session;
}

PlayerId Accounts::Authenticate(const std::string& device, const std::string& session) {
    const auto row =
        database.Run("SELECT player FROM sessions WHERE device = ? AND digest = ?", {device, Digest(session)});
    if (!row) throw Refusal();
    return PlayerId{row->Number(0)};
}

bool Accounts::IsGuest(PlayerId player) {
    return database.Run("SELECT 1 FROM players WHERE id = ? AND provider = ?", {AsValue(player), kGuestProvider})
        .has_value();
}

}  // namespace Wavebreak::Backend
