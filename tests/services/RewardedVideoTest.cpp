/*
 * Follows a RewardedVideo from Show to its end against the placeholder adverts, while the
 * fixture's host records the overlay and the messages. Rewards and endings are counted apart,
 * because an attempt can end without paying. The adverts move on only when a test updates them, so
 * a test picks the supply, starts the video and then lets the seconds pass.
 */
#include "services/RewardedVideo.h"

#include <gtest/gtest.h>

#include "services/client/ClientFixture.h"

namespace Wavebreak {
namespace {

class RewardedVideoTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        platform.adverts.Initialize("key");
    }
    // Watching to the end takes the video's whole length in one update; closing early needs only a
    // short one afterwards for the close to be reported.
    void Watch(bool toTheEnd) {
        if (toTheEnd) {
            platform.adverts.Update(PlaceholderAdverts::kVideoSeconds);
        } else {
            platform.adverts.Close();
            platform.adverts.Update(0.1f);
        }
    }
    void Start() {
        video.Show([this] { ++rewards; }, [this] { ++endings; });
    }

    // Being a member of the derived fixture, it is destroyed before the host and the platform that
    // the base fixture holds.
    RewardedVideo video;
    int rewards = 0;
    int endings = 0;
};

TEST_F(RewardedVideoTest, ALoadedVideoWatchedToItsEndGrantsTheRewardOnce) {
    platform.adverts.Update(0);
    Start();
    EXPECT_EQ(platform.adverts.Showing(), AdvertType::RewardedVideo);
    EXPECT_FALSE(host.busy);
    // A second start while the first video is showing is ignored, callbacks included: both counts
    // end at 1, not 2.
    Start();
    Watch(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(video.IsBusy());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RewardedVideoTest, ClosingEarlyGrantsNothingAndSaysWhy) {
    platform.adverts.Update(0);
    Start();
    Watch(false);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(host.LastText(), "[Video]");
}

TEST_F(RewardedVideoTest, AVideoThatLoadsLateIsWaitedForBehindTheOverlay) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    Start();
    EXPECT_TRUE(host.busy);
    EXPECT_TRUE(host.cancel);
    platform.adverts.Update(PlaceholderAdverts::kLateSeconds);
    // The arriving video takes the overlay down and starts without another call to Show.
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(platform.adverts.Showing(), AdvertType::RewardedVideo);
    Watch(true);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedVideoTest, ALoadedEventWhileNoneCanBeShownWaitsAgainWithoutDoubling) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    Start();
    // Raised by hand before the supply has a video. The wait must go on as a single one, or the
    // video that comes later could pay twice.
    platform.adverts.rewardedVideo.loaded.Raise(false);
    EXPECT_TRUE(host.busy);
    EXPECT_TRUE(video.IsBusy());
    platform.adverts.Update(PlaceholderAdverts::kLateSeconds);
    Watch(true);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedVideoTest, AFailedLoadSaysSoAndEnds) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Failing);
    Start();
    platform.adverts.Update(PlaceholderAdverts::kFailureSeconds);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.LastText(), "[ErrorLoadAd]");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(video.IsBusy());
}

TEST_F(RewardedVideoTest, CancellingLeavesNothingWaitingSoALaterVideoShowsNothing) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    Start();
    host.cancel();
    EXPECT_EQ(endings, 1);
    // The supply still delivers after the cancel, which shows that the load event no longer starts
    // anything.
    platform.adverts.Update(PlaceholderAdverts::kLateSeconds);
    EXPECT_FALSE(platform.adverts.Showing());
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedVideoTest, AnOwnerGoneBeforeTheEventsIsNeverCalled) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    auto owned = std::make_unique<RewardedVideo>();
    owned->Show([this] { ++rewards; }, [this] { ++endings; });
    // A copy, so that the action outlives its owner. It and the late load both arrive after the
    // owner is gone, and neither may reach the test's callbacks.
    const auto cancel = host.cancel;
    owned.reset();
    cancel();
    platform.adverts.Update(PlaceholderAdverts::kLateSeconds);
    EXPECT_FALSE(platform.adverts.Showing());
    EXPECT_EQ(endings, 0);
}

}  // namespace
}  // namespace Wavebreak
