/*
 * Checks the order of the startup steps: update manifest first, then session check or sign-in,
 * with adverts on later visits. Requests stay in the recording host until a test answers or drops
 * them, so the state between two steps can be examined. MenuStartup keeps static state such as the
 * first-launch flag, which changes only after a manifest reply has been read in full. Adverts and
 * platform sign-ins are moved on by hand through the test platform.
 */
#include "services/client/MenuStartup.h"

#include <gtest/gtest.h>

#include "ClientFixture.h"

namespace Wavebreak {
namespace {

// Passed as the date of the manifest reply, from which the server time is taken: it becomes
// 2026-12-29T07:00:00Z.
constexpr const char* kDate = "Tue, 29 Dec 2026 07:00:00 GMT";
// Both stores offer 1.0.0, the version SetUp installs, so a test sees an up-to-date game unless it
// changes the version.
constexpr const char* kManifest = R"({"googleplay_version":"1.0.0","googleplay_download_url":"https://store/wb",
    "appstore_version":"1.0.0","appstore_download_url":"https://apps/wb"})";

class MenuStartupTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        Device::current.applicationVersion = "1.0.0";
        // With late supply no advert is ready until enough time has been passed to Update, which
        // keeps adverts out of tests that are not about them.
        platform.adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    }
};

TEST_F(MenuStartupTest, AFirstRunWithoutASessionChecksForUpdatesThenOpensTheSignIn) {
    preferences.SetString("SESSION_ID", "");
    MenuStartup::OnMenuFirstFrame();
    ASSERT_EQ(host.pending.size(), 1u);
    EXPECT_EQ(host.pending.front().query.url, "https://backend.test/update.json");
    // The manifest is fetched without the authorization header that the API requests carry.
    EXPECT_TRUE(host.pending.front().query.headers.empty());
    EXPECT_EQ(host.pending.front().owner, TransferOwner::Menu);
    EXPECT_TRUE(host.busy);

    host.Answer("/update.json", kManifest, kDate);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.signInWindows, std::vector<bool>{false});
    // The value is recorded as 1 when the installed version equals the one in the store. The older
    // installation and the iPhone below leave the key unset.
    EXPECT_EQ(PlayerUpdate::Vewcasc(), 1);
    EXPECT_EQ(ServerTime::Format(Requests::DateTimeFromNet), "2026-12-29T07:00:00Z");
    EXPECT_FALSE(MenuStartup::IsFirstLaunch());
    EXPECT_TRUE(host.pending.empty());
}

TEST_F(MenuStartupTest, AStoredSessionIsVerified) {
    MenuStartup::OnMenuFirstFrame();
    host.Answer("/update.json", kManifest, kDate);
    EXPECT_EQ(host.pending.front().query.url, "https://backend.test/api/verifySession");
    EXPECT_TRUE(host.signInWindows.empty());
}

TEST_F(MenuStartupTest, AnOlderInstallationIsPromptedAndSignInGoesOnBehindThePrompt) {
    // Versions compare part by part from the left: 0 against 1 decides, and the 10 at the end does
    // not matter.
    Device::current.applicationVersion = "0.9.10";
    MenuStartup::OnMenuFirstFrame();
    host.Answer("/update.json", kManifest, kDate);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "[Autoupdate]");
    EXPECT_EQ(host.messages[0].button, "[Update]");
    // The session check is already waiting although nobody has pressed the button of the prompt.
    EXPECT_EQ(host.pending.front().query.url, "https://backend.test/api/verifySession");
    EXPECT_FALSE(preferences.HasKey("VEWCASC"));

    // The button opens the address given for this platform in the manifest and then quits the
    // game.
    host.messages[0].action();
    EXPECT_EQ(platform.browser.opened, std::vector<std::string>{"https://store/wb"});
    EXPECT_TRUE(host.quit);
}

TEST_F(MenuStartupTest, AnIphoneNeverRecordsWhetherItsVersionIsTheStores) {
    Device::current.platform = Platform::IPhone;
    MenuStartup::OnMenuFirstFrame();
    host.Answer("/update.json", kManifest, kDate);
    EXPECT_FALSE(preferences.HasKey("VEWCASC"));
}

TEST_F(MenuStartupTest, AFailedManifestHidesTheOverlayAndOffersToRepeat) {
    MenuStartup::OnMenuFirstFrame();
    // A dropped manifest must leave the first launch unfinished and send no session check, so that
    // Repeat can run the whole start again.
    host.Drop("/update.json");
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.messages.back().button, "[Repeat]");
    EXPECT_TRUE(MenuStartup::IsFirstLaunch());
    EXPECT_TRUE(host.pending.empty());

    host.messages.back().action();
    // The manifest itself is good, but the date lacks weekday and zone and cannot be read. The
    // reply as a whole then counts as failed.
    host.Answer("/update.json", kManifest, "29 Dec 2026 07:00");
    EXPECT_EQ(host.messages.back().text, "[ServerError]");
    EXPECT_TRUE(MenuStartup::IsFirstLaunch());

    host.messages.back().action();
    host.Answer("/update.json", kManifest, kDate);
    EXPECT_FALSE(MenuStartup::IsFirstLaunch());
}

TEST_F(MenuStartupTest, OfflineTheOverlayStaysUpAndNothingIsSent) {
    Device::current.networkIsUp = false;
    MenuStartup::OnMenuFirstFrame();
    EXPECT_TRUE(host.busy);
    EXPECT_TRUE(host.pending.empty());

    // A backend on the loopback address needs no network, so the request goes out although the
    // device reports being offline.
    ServiceSettings::current.BackendOrigin = "http://127.0.0.1:4000";
    MenuStartup::OnMenuFirstFrame();
    EXPECT_EQ(host.pending.size(), 1u);
}

TEST_F(MenuStartupTest, EveryMenuVisitAfterTheFirstShowsAnInterstitialAndChecksAgain) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Ready);
    MenuStartup::OnMenuFirstFrame();
    host.Answer("/update.json", kManifest, kDate);
    // The first visit leaves a session check waiting. It is removed so that the counts below start
    // from zero.
    host.pending.clear();
    platform.adverts.Update(0.1f);
    EXPECT_FALSE(platform.adverts.Showing());

    // The numbers are those of the visits, the first one having been made above. On each of these
    // the manifest is requested once, and its answer must not lead to another session check.
    for (int visit = 2; visit <= 3; ++visit) {
        MenuStartup::OnMenuEnabled();
        MenuStartup::OnMenuFirstFrame();
        EXPECT_EQ(platform.adverts.Showing(), AdvertType::Interstitial) << visit;
        EXPECT_EQ(host.pending.size(), 1u) << "one manifest request, without a follow-up";
        host.Answer("/update.json", kManifest, kDate);
        EXPECT_TRUE(host.pending.empty());
        platform.adverts.Close();
        platform.adverts.Update(0.1f);
        platform.adverts.Update(0.1f);
    }
    // Enabling alone sends the request, so on later visits the first frame adds the interstitial
    // but no second request.
    MenuStartup::OnMenuEnabled();
    EXPECT_EQ(host.pending.size(), 1u);
}

TEST_F(MenuStartupTest, AnInterstitialThatIsNotLoadedYetIsShownOnceItLoads) {
    MenuStartup::OnMenuFirstFrame();
    host.Answer("/update.json", kManifest, kDate);
    MenuStartup::OnMenuFirstFrame();
    EXPECT_FALSE(platform.adverts.Showing());
    // The interstitial asked for while none was loaded is remembered, and appears without another
    // call to MenuStartup.
    platform.adverts.Update(PlaceholderAdverts::kLateSeconds);
    EXPECT_EQ(platform.adverts.Showing(), AdvertType::Interstitial);
}

TEST_F(MenuStartupTest, GoogleSignInEndsInTheBackendOrOffersTheGuestOrTheWindowAgain) {
    // The flag belongs to the caller and is shared by the calls below. Two sign-ins with it
    // configure the Google client once.
    bool configured = false;
    MenuStartup::SignInWithGoogle(configured);
    MenuStartup::SignInWithGoogle(configured);
    EXPECT_EQ(platform.google.configuredFor, std::vector<std::string>{"google-client"});

    platform.google.Finish({SignInResult::Outcome::Succeeded, "google-token"});
    EXPECT_EQ(SentBody()["token"], "google-token");
    host.pending.clear();

    MenuStartup::SignInWithGoogle(configured);
    platform.google.Finish({SignInResult::Outcome::Failed});
    EXPECT_EQ(host.messages.back().text, "[ErrorServiceLoginGoogle]");
    EXPECT_EQ(host.messages.back().button, "[GuestLogin]");

    MenuStartup::SignInWithGoogle(configured);
    platform.google.Finish({SignInResult::Outcome::Cancelled});
    // Cancelling is the player's choice, so it brings back the window and sends nothing to the
    // backend.
    EXPECT_EQ(host.windowsShownAgain, 1);
    EXPECT_TRUE(host.pending.empty());

    MenuStartup::SignInWithApple();
    platform.apple.Finish({SignInResult::Outcome::Failed});
    EXPECT_EQ(host.messages.back().text, "[ErrorServiceLoginApple]");
}

}  // namespace
}  // namespace Wavebreak
