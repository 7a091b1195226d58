/*
 * Runs the embedded backend on its real port and talks to it with an HTTP client, checking the
 * address, the token and body checks, and two backends sharing one folder.
 */
#include "backend/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "backend/EmbeddedBackend.h"
#include "support/TemporaryFolder.h"

namespace Wavebreak::Backend {
namespace {

/// The embedded backend, reached over its loopback port as the game reaches it.
class ServerTest : public testing::Test {
protected:
    httplib::Result Post(const std::string& path, const std::string& body, const std::string& token) {
        // Each call opens its own client. The result is empty when no reply came, so callers
        // assert it before reading the status.
        httplib::Client client(backend.Origin());
        return client.Post(path, {{"Authorization", token}}, body, "application/json");
    }

    // Declared before the backend, so the folder is destroyed after the backend that uses it.
    TemporaryFolder folder;
    EmbeddedBackend backend{folder.Path(), WAVEBREAK_ASSETS_DIR "/BackendCatalogue.json"};
};

TEST_F(ServerTest, ListensOnLoopbackAndAnswersWithTheClock) {
    EXPECT_TRUE(backend.Origin().starts_with("http://127.0.0.1:"));
    httplib::Client client(backend.Origin());
    const auto manifest = client.Get("/update.json");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->status, 200);
    EXPECT_TRUE(manifest->get_header_value("Date").ends_with(" GMT"));
    EXPECT_NE(manifest->body.find("googleplay_version"), std::string::npos);
}

TEST_F(ServerTest, TokensAndBodiesAreCheckedAtTheDoor) {
    const std::string guest = R"({"deviceHash":"d"})";
    const auto signedIn = Post("/api/auth/guest", guest, backend.Token());
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->status, 200);

    // The body is the one accepted above, so the token alone explains the 401.
    const auto wrongToken = Post("/api/auth/guest", guest, std::string(64, '0'));
    ASSERT_TRUE(wrongToken);
    EXPECT_EQ(wrongToken->status, 401);

    // Leading spaces are legal JSON, so the body is refused for its size and not its syntax.
    const auto oversized = Post("/api/auth/guest", std::string(std::size_t{64} * 1024, ' ') + guest, backend.Token());
    ASSERT_TRUE(oversized);
    EXPECT_GE(oversized->status, 400);
    EXPECT_LT(oversized->status, 500);
}

TEST_F(ServerTest, ASecondEmbeddedBackendTakesAnotherPortOnTheSameData) {
    // Runs while the first is still alive, so the two cannot share a port; the token matches
    // across the same folder.
    EmbeddedBackend second(folder.Path(), WAVEBREAK_ASSETS_DIR "/BackendCatalogue.json");
    EXPECT_NE(second.Origin(), backend.Origin());
    EXPECT_EQ(second.Token(), backend.Token());
}

}  // namespace
}  // namespace Wavebreak::Backend
