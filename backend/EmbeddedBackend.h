#pragma once

#include <filesystem>

#include "backend/Api.h"
#include "backend/Secrets.h"
#include "backend/Server.h"

namespace Wavebreak::Backend {

/// The backend inside the game's own process, on a free loopback port. Its database and its token, made on the
/// first start, lie in the data folder. Throws std::runtime_error when it cannot start.
class EmbeddedBackend {
public:
    EmbeddedBackend(const std::filesystem::path& dataFolder, const std::filesystem::path& catalogueFile)
        : token(LoadOrCreateToken(dataFolder / "backend.token")),
          api({.databaseFile = dataFolder / "backend.sqlite",
               .catalogueFile = catalogueFile,
               .token = token,
               .acceptLocalSignIn = true}),
          server([this](const Call& call) { return api.Handle(call); }) {}

    const std::string& Origin() const { return server.Origin(); }
    const std::string& Token() const { return token; }

private:
    std::string token;
    Api api;
    Server server;
};

}  // namespace Wavebreak::Backend
