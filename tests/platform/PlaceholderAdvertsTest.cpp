/*
 * Drives the placeholder adverts by hand, with Update as their clock, to pin down when a video
 * loads, fails or closes and how a close tells whether it was watched to the end. A Listener
 * subscribes to the rewarded video's events and counts them, so a test can hold the events against
 * what IsLoaded and Showing answer. The event type, the local sign-in and the adverts inside a
 * stepped runtime have tests of their own.
 */
#include "platform/standins/PlaceholderAdverts.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "platform/standins/LocalPlatform.h"

namespace Wavebreak {
namespace {

/// Counts what one listener hears of the rewarded video.
struct Listener {
    // The listener's own address is the key of its subscriptions and the handlers capture it, so
    // it must stay where it was built.
    explicit Listener(PlaceholderAdverts& adverts) : adverts(adverts) {
        adverts.rewardedVideo.loaded.Add(this, [this](bool) { ++loaded; });
        adverts.rewardedVideo.failedToLoad.Add(this, [this] { ++failed; });
        adverts.rewardedVideo.closed.Add(this, [this](bool finished) { closed.push_back(finished); });
    }
    // Each test declares the adverts before the listener, so the listener goes first and the
    // reference still holds here.
    ~Listener() {
        adverts.rewardedVideo.loaded.Remove(this);
        adverts.rewardedVideo.failedToLoad.Remove(this);
        adverts.rewardedVideo.closed.Remove(this);
    }
    PlaceholderAdverts& adverts;
    int loaded = 0, failed = 0;
    // One entry for each close, in order: true for a video watched to its end, false for one
    // closed early.
    std::vector<bool> closed;
};

TEST(PlaceholderAdvertsTest, NothingLoadsBeforeTheServiceIsStarted) {
    PlaceholderAdverts adverts;
    Listener listener(adverts);
    adverts.Update(10);
    EXPECT_FALSE(adverts.IsLoaded(AdvertType::RewardedVideo));
    adverts.Initialize("key");
    // An update of no length is enough here: the default supply needs no waiting time once the
    // service is started.
    adverts.Update(0);
    EXPECT_TRUE(adverts.IsLoaded(AdvertType::RewardedVideo));
    EXPECT_EQ(listener.loaded, 1);
}

TEST(PlaceholderAdvertsTest, AVideoPlaysItsCountdownOrIsClosedEarly) {
    PlaceholderAdverts adverts;
    adverts.Initialize("key");
    Listener listener(adverts);
    adverts.Update(0);
    adverts.Show(AdvertType::RewardedVideo);
    EXPECT_EQ(adverts.Showing(), AdvertType::RewardedVideo);
    EXPECT_FALSE(adverts.IsLoaded(AdvertType::Interstitial));
    // One second short of the end nothing is reported; the last second brings the close with true.
    adverts.Update(PlaceholderAdverts::kVideoSeconds - 1);
    EXPECT_TRUE(listener.closed.empty());
    adverts.Update(1);
    EXPECT_EQ(listener.closed, std::vector<bool>{true});

    adverts.Update(0);
    adverts.Show(AdvertType::RewardedVideo);
    adverts.Close();
    // The result is read after one more update, so the test does not demand that Close itself
    // raises the event.
    adverts.Update(0.1f);
    EXPECT_EQ(listener.closed, (std::vector<bool>{true, false}));
    EXPECT_FALSE(adverts.Showing());
}

TEST(PlaceholderAdvertsTest, LateAndFailingSuppliesTakeTheirTime) {
    PlaceholderAdverts adverts;
    adverts.Initialize("key");
    Listener listener(adverts);
    adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    adverts.Update(PlaceholderAdverts::kLateSeconds - 0.5f);
    EXPECT_EQ(listener.loaded, 0);
    adverts.Update(0.5f);
    EXPECT_EQ(listener.loaded, 1);

    adverts.SetSupply(PlaceholderAdverts::Supply::Failing);
    adverts.Update(PlaceholderAdverts::kFailureSeconds);
    EXPECT_EQ(listener.failed, 1);
    // The video loaded under the late supply does not outlast the change to the failing one, so
    // Show below has nothing to start.
    EXPECT_FALSE(adverts.IsLoaded(AdvertType::RewardedVideo));
    adverts.Show(AdvertType::RewardedVideo);
    EXPECT_FALSE(adverts.Showing());
}

TEST(PlaceholderAdvertsTest, AHandlerIsRegisteredOnceAndMayRemoveOthersWhileTheEventRuns) {
    AdvertEvent<int> event;
    int first = 0, second = 0;
    // Only the addresses matter: they are the keys of two separate owners.
    const char a = 0, b = 0;
    event.Add(&a, [&](int value) {
        first += value;
        event.Remove(&b);
    });
    // A second handler under a key already taken is ignored. Two raises of 1 then give 2; a
    // replacement would give 200, and both handlers together 202.
    event.Add(&a, [&](int value) { first += 100 * value; });
    event.Add(&b, [&](int value) { second += value; });
    // The first handler removes the second owner before its turn comes, so that one hears nothing
    // even of this raise.
    event.Raise(1);
    event.Raise(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    event.Remove(&b);
}

TEST(LocalSignInTest, SignInsAnswerOnTheNextUpdateWithADeviceBoundToken) {
    LocalSignIn google("google"), apple("apple");
    std::vector<SignInResult> results;
    google.SignIn([&](const SignInResult& result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    google.Update();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, SignInResult::Outcome::Succeeded);
    EXPECT_TRUE(results[0].token.starts_with("local.google."));

    apple.outcome = SignInResult::Outcome::Cancelled;
    apple.SignIn([&](const SignInResult& result) { results.push_back(result); });
    apple.Update();
    // The second update must not answer again: one Google result and one Apple result make two.
    apple.Update();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].outcome, SignInResult::Outcome::Cancelled);
    EXPECT_EQ(results[1].token, "");
}

}  // namespace
}  // namespace Wavebreak

namespace Wavebreak {
namespace {

TEST(LocalPlatformTest, AdvertsRunOnInRealTimeWhileGameTimeStands) {
    Engine::Runtime runtime;
    LocalPlatform platform;
    runtime.AddSystem(Engine::FramePhase::Input, platform);
    platform.adverts.Initialize("key");
    runtime.Step(0.1f);
    platform.adverts.Show(AdvertType::Interstitial);
    Engine::Time::SetTimeScale(0);
    // Forty frames of 0.1 s are 4 s of real time, enough for the interstitial to end although the
    // time scale is 0.
    for (int frame = 0; frame < 40; ++frame) runtime.Step(0.1f);
    EXPECT_FALSE(platform.adverts.Showing());
    // The platform is declared after the runtime and so destroyed before it; it has to leave the
    // runtime first.
    runtime.RemoveSystem(platform);
}

}  // namespace
}  // namespace Wavebreak
