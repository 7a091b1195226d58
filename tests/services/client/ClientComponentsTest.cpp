/*
 * Adds the client's components to a scene, steps one frame so that they start, and checks what
 * they ask of the platform's push service and what they log. The runtime is built with the fixture
 * and destroyed in TearDown, before the preferences are uninstalled.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/client/ClientFixture.h"
#include "services/client/Push.h"

namespace Wavebreak {
namespace {

class ClientComponentsTest : public testing::Test {
protected:
    void SetUp() override { InstallPreferences(&preferences); }
    void TearDown() override {
        // The sink goes first: it captures a list local to the test body, which no longer exists
        // by now.
        Log::SetSink({});
        runtime.reset();
        ClientHost::Install(nullptr);
        InstallPreferences(nullptr);
        Device::current = {};
    }

    MemoryPreferences preferences;
    TestPlatform platform;
    // Optional only so that TearDown can end it early; it is there from the start.
    std::optional<Runtime> runtime{std::in_place};
};

TEST_F(ClientComponentsTest, AnAndroidFromApiLevel33AsksToShowNotifications) {
    for (const auto& [platformKind, level, asks] :
         {std::tuple{Platform::Android, 33, true}, {Platform::Android, 32, false}, {Platform::Desktop, 0, false}}) {
        platform.push.requested.clear();
        Device::current = {.platform = platformKind, .androidApiLevel = level};
        Scenes::Active().CreateObject("Menu").Add<Requests>();
        runtime->Step(0.02f);
        EXPECT_EQ(platform.push.requested.size(), asks ? 1u : 0u) << level;
        if (asks) {
            EXPECT_EQ(platform.push.requested[0], "android.permission.POST_NOTIFICATIONS");
        }
    }
}

TEST_F(ClientComponentsTest, PushTokensAreNotLoggedAndMessagesNameTheirSender) {
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Scenes::Active().CreateObject("Push").Add<Push>();
    runtime->Step(0.02f);
    ASSERT_TRUE(platform.push.onTokenReceived);
    platform.push.onTokenReceived("secret-registration-token");
    platform.push.onMessageReceived("news");
    ASSERT_EQ(lines.size(), 2u);
    // The token may be announced but its text must not appear; for a message the sender is written
    // out.
    EXPECT_EQ(lines[0].find("secret-registration-token"), std::string::npos);
    EXPECT_EQ(lines[1], "Received a new message from: news");
}

}  // namespace
}  // namespace Wavebreak
