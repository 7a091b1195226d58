/*
 * Runs the client's requests over real HTTP against an embedded backend, with the engine stepped
 * by hand. LiveHost records each query and passes it on to the routine transport, whose replies
 * then change PlayerUpdate and the recorded screen. Tests start requests and step frames until the
 * transfers settle or a condition holds. Start can be called again within a test to act as a
 * restart, since the data folder and the preferences outlive the backend and the runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/EmbeddedBackend.h"
#include "engine/net/WebSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/CoroutineRunner.h"
#include "services/client/Auth.h"
#include "services/client/ClientFixture.h"
#include "services/client/RoutineTransport.h"
#include "support/TemporaryFolder.h"

namespace Wavebreak {
namespace {

/// Records the screen like RecordingHost, but sends for real, through the engine's routines.
class LiveHost final : public RecordingHost {
public:
    TransferId Send(Engine::WebQuery query, std::function<void(const Engine::WebReply&)> onReply, TransferOwner owner,
                    float delaySeconds) override {
        // The record takes a copy first, because the next line moves the query away.
        sent.push_back(query);
        return transport.Send(std::move(query), std::move(onReply), owner, delaySeconds);
    }
    void Stop(TransferId id) override { transport.Stop(id); }

    RoutineTransport transport;
    std::vector<Engine::WebQuery> sent;
};

/// Stands for the menu's Requests, which carries the update check.
class MenuCarrier final : public Component {};

/// The game's client against the embedded backend, in a running engine.
class BackendRoundTripTest : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&preferences);
        ClientHost::Install(&host);
        Device::current = {.uniqueIdentifier = "round-trip-device"};
        Start();
    }
    // The logs are searched while the backend and the session id can still be asked for their
    // secrets. After that the engine goes before the host and preferences are uninstalled, and the
    // static client state is cleared for the next test.
    void TearDown() override {
        for (const std::string& line : host.logs) {
            EXPECT_EQ(line.find(backend->Token()), std::string::npos) << line;
            // An empty string is found at position 0 of any line, so without this check a test
            // that has no session would fail.
            if (!Auth::SessionId().empty()) {
                EXPECT_EQ(line.find(Auth::SessionId()), std::string::npos) << line;
            }
        }
        web.reset();
        runtime.reset();
        ClientHost::Install(nullptr);
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        Requests::ResetProcess();
        MenuStartup::ResetProcess();
    }

    /// A fresh process on the same data folder.
    void Start() {
        // The old parts go in the reverse of the order in which they are built below, each before
        // its successor exists.
        web.reset();
        runtime.reset();
        backend.reset();
        backend.emplace(folder.Path(), WAVEBREAK_ASSETS_DIR "/BackendCatalogue.json");
        runtime.emplace();
        web.emplace();
        // The origin contains the port, so it is read again after each start instead of being
        // kept.
        ServiceSettings::current.BackendOrigin = backend->Origin();
        ServiceSettings::current.ApiToken = backend->Token();
        Scenes::Active().CreateObject("Runner").Add<CoroutineRunner>();
        // Emptying the profile in memory means that values seen after a restart must have come
        // from the backend.
        PlayerUpdate::ClearProfile();
        Auth::FillIdentity();
    }

    /// Steps frames of 1/60 s, each after every reply asked for has arrived, until `done` or 10 s have passed.
    template <class Condition>
    bool StepUntil(Condition done) {
        // 600 frames of 1/60 s make 10 s of game time. Waiting for the replies before each step
        // keeps a slow machine from using up those frames while a request is still under way.
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) return true;
            Engine::Web::WaitForReplies();
            runtime->Step(1.0f / 60);
        }
        // Catches a condition that only the last step made true.
        return done();
    }
    // Requests sent from a reply count as well, so a chain of them is followed to its end. A
    // request that keeps repeating would make this fail after 10 s.
    bool Settle() {
        return StepUntil([&] { return host.transport.Running() == 0; });
    }

    // Declared before the backend and so destroyed after it: the folder stays while the backend
    // may still use it.
    TemporaryFolder folder;
    MemoryPreferences preferences;
    LiveHost host;
    TestPlatform platform;
    std::optional<Backend::EmbeddedBackend> backend;
    std::optional<Runtime> runtime;
    std::optional<WebSystem> web;
};

TEST_F(BackendRoundTripTest, AGuestsProfileIsCreatedChangedAndKeptAcrossARestart) {
    Requests::AuthGuestRequest();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PlayerUpdate::IsProfileLoaded());
    EXPECT_EQ(PlayerUpdate::GameLvl, 1);
    EXPECT_EQ(PlayerUpdate::HaveGun, "0");
    EXPECT_EQ(PlayerUpdate::HaveSkins, "0");
    EXPECT_TRUE(PlayerUpdate::IsGuest);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.LastText(), "Guest now; Google later");

    Requests::ChangeParam("MONEY", 500);
    // A gun is appended to the list, from "0" to "0,4", whereas the amount of money is added to
    // the balance.
    Requests::ChangeParam("HAVE_GUN", 4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlayerUpdate::Money, 500);
    EXPECT_EQ(PlayerUpdate::HaveGun, "0,4");

    Start();
    Requests::VerifySessionRequest();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlayerUpdate::Money, 500);
    // The host is kept across Start, so this one entry covers the whole test: the sign-in window
    // was asked for once, for a guest.
    EXPECT_EQ(host.signInWindows, std::vector<bool>{true});
}

TEST_F(BackendRoundTripTest, AnUpgradeIsBoughtWithTheWireBodiesOfTheProtocol) {
    Requests::AuthGuestRequest();
    ASSERT_TRUE(Settle());
    Requests::ChangeParam("MONEY", 100);
    ASSERT_TRUE(Settle());
    // Cleared so that the indices below count the purchase alone.
    host.sent.clear();

    const int cost = 60;  // the price of health level 2
    // The callback runs once the balance is known, which puts the check first, the charge second
    // and the level third. 100 less 60 leaves 40, and level 1 becomes 2.
    Requests::CheckMoney([cost] {
        Requests::ChangeParam("MONEY", -cost, {}, true);
        Requests::ChangeParam("LVL_HEALTH", 1, {}, true);
    });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlayerUpdate::Money, 40);
    EXPECT_EQ(PlayerUpdate::HealthLvl, 2);
    ASSERT_EQ(host.sent.size(), 3u);
    // Left open after the session id so that each line below can add its own ending. The bodies
    // are compared as text, so the order of the keys counts too.
    const std::string identity = R"({"deviceHash":")" + Auth::DeviceHash() + R"(","sessionID":")" + Auth::SessionId();
    EXPECT_EQ(host.sent[0].body, identity + R"(","key":"MONEY"})");
    EXPECT_EQ(host.sent[1].body, identity + R"(","key":"MONEY","amount":-60})");
    EXPECT_EQ(host.sent[2].body, identity + R"(","key":"LVL_HEALTH","amount":1})");
}

TEST_F(BackendRoundTripTest, APaymentIsConfirmedOnlyAfterItsCheckout) {
    Requests::AuthGuestRequest();
    ASSERT_TRUE(Settle());
    Requests::PaymentCreate(1, "EUR");
    // Settle would not do here, as the payment check goes on sending until the payment is made.
    ASSERT_TRUE(StepUntil([&] { return !platform.browser.opened.empty(); }));
    EXPECT_TRUE(host.paymentCancelOffered);

    // Unpaid, the check keeps asking, a second apart.
    const std::size_t sentBefore = host.sent.size();
    StepUntil([&] { return host.sent.size() >= sentBefore + 3; });
    EXPECT_GE(host.sent.size(), sentBefore + 3);
    EXPECT_NE(host.LastText(), "[SuccessPayment]");
    EXPECT_TRUE(host.busy);

    // Posting to the address that the browser was given is what pays. The reply is awaited first,
    // so the next check already finds the payment made.
    Engine::WebRequest checkout({.url = platform.browser.opened.front(), .post = true});
    Engine::Web::WaitForReplies();
    ASSERT_TRUE(StepUntil([&] { return PlayerUpdate::Money == 5000; }));
    EXPECT_EQ(host.LastText(), "[SuccessPayment]");
    EXPECT_FALSE(host.busy);
}

TEST_F(BackendRoundTripTest, TheUpdateCheckReadsTheClockAndEndsWhenTheMenuIsHidden) {
    Object& menu = Scenes::Active().CreateObject("Menu");
    Requests::menuCarrier = &menu.Add<MenuCarrier>();
    Device::current.applicationVersion = "1.0.0";
    bool followed = false;
    Requests::UpdatesRequest([&] { followed = true; });
    ASSERT_TRUE(StepUntil([&] { return followed; }));
    EXPECT_EQ(PlayerUpdate::Vewcasc(), 1);
    EXPECT_GT(Requests::DateTimeFromNet.time_since_epoch().count(), 0);
    EXPECT_TRUE(host.sent.back().headers.empty());

    followed = false;
    Requests::UpdatesRequest([&] { followed = true; });
    // Hidden before a frame is stepped, so the check stops with its carrier. The wait runs through
    // all its frames without the callback being called.
    menu.SetActive(false);
    EXPECT_FALSE(StepUntil([&] { return followed; }));
    EXPECT_TRUE(host.busy);
}

TEST_F(BackendRoundTripTest, TheEmbeddedBackendKeepsItsTokenPrivateAndTheSameAcrossStarts) {
    const std::string token = backend->Token();
    Start();
    EXPECT_EQ(backend->Token(), token);
    const auto permissions = std::filesystem::status(folder.Path() / "backend.token").permissions();
    // The mask leaves only the read, write and execute bits, which must come to 0600: the owner
    // reads and writes, nobody else has access.
    EXPECT_EQ(permissions & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(backend->Origin().starts_with("http://127.0.0.1:"));
}

}  // namespace
}  // namespace Wavebreak
