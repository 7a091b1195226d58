/*
 * Drives the API in-process: Post adds the device and session to a request, Send adds the token,
 * and the reply comes back as parsed JSON. SetUp must create the API before signing in, since the
 * session id comes from its reply.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/Api.h"
#include "support/TemporaryFolder.h"

namespace Wavebreak::Backend {

/// An API on a fresh database, with one guest signed in.
class ApiFixture : public testing::Test {
protected:
    using Json = nlohmann::json;

    void SetUp() override {
        Restart();
        SignInGuest();
    }

    // Builds a new Api on the same database file and keeps the session, so a test can check what
    // outlives a restart.
    void Restart() { api.emplace(settings); }
    void SignInGuest() { session = Post("auth/guest")["data"]["session"]["id"]; }

    Reply Send(const std::string& method, const std::string& path, const std::string& body = "") {
        return api->Handle({method, path, settings.token, body, "http://host"});
    }

    Json Body(Json members = Json::object()) const {
        // emplace leaves a key that is already there, so a test can send its own deviceHash or
        // sessionID.
        members.emplace("deviceHash", device);
        members.emplace("sessionID", session);
        return members;
    }

    Json Post(const std::string& endpoint, const Json& members = Json::object()) {
        const Reply reply = Send("POST", "/api/" + endpoint, Body(members).dump());
        EXPECT_EQ(reply.status, kOk) << endpoint;
        return Json::parse(reply.body);
    }

    Json Change(const std::string& key, int amount) {
        return Post("changePlayerParam", {{"key", key}, {"amount", amount}});
    }

    Json Player() { return Post("initPlayer")["data"]["player"]; }

    // Declared before the API, so it is destroyed after it.
    TemporaryFolder folder;
    ApiSettings settings{.databaseFile = folder.Path() / "test.sqlite",
                         .catalogueFile = WAVEBREAK_ASSETS_DIR "/BackendCatalogue.json",
                         .token = std::string(64, 'a')};
    std::optional<Api> api;
    std::string device = "device-1";
    std::string session;
};

}  // namespace Wavebreak::Backend
