#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "backend/Catalogue.h"
#include "backend/Http.h"
#include "backend/Payments.h"

namespace Wavebreak::Backend {

struct ApiSettings {
    std::filesystem::path databaseFile;
    std::filesystem::path catalogueFile;
    std::string token;
    /// Real Google and Apple tokens cannot be verified here. The game's own sign-in stand-in proves nothing, so its
    /// tokens may be accepted only where the server and its one player share a process.
    bool acceptLocalSignIn = false;
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    /// API calls (such as "changePlayerParam") that fail as an overloaded server's would, for trying the game
    /// against one.
    std::vector<std::string> unavailable{};
};

/// The whole backend without its network: the JSON API, the update manifest and the checkout page.
/// A refusal is status 200 with `result` false, a wrong token 401 and a malformed body 400.
class Api {
public:
    /// Throws std::runtime_error when the token, the database or the catalogue is unusable.
    explicit Api(ApiSettings settings);

    /// Answers one call in one transaction. Safe to call from any thread; never throws.
    Reply Handle(const Call& call);

private:
    Reply Route(const Call& call);
    Reply Manifest() const;
    Reply Checkout(const Call& call);
    Reply CheckPayment(const Call& call);
    Reply Post(const Call& call);

    ApiSettings settings;
    Catalogue catalogue;
    Database database;
    Accounts accounts{database};
    Profiles profiles{database};
    Payments payments{database, profiles};
    std::mutex mutex;
};

}  // namespace Wavebreak::Backend
