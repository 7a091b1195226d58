#pragma once

#include <functional>
#include <memory>

namespace Wavebreak {

/// The one way to earn a reward by watching a video: show it when one is loaded, else wait for it behind the busy
/// overlay, whose cancel button gives up. Tells the player when it fails to load ("ErrorLoadAd") or is closed early
/// ("Video"). Hold one as a member; its actions never run after it is destroyed, so they may capture their owner.
class RewardedVideo {
public:
    using Action = std::function<void()>;

    RewardedVideo();
    /// A copy starts idle, so that a component holding one can be cloned.
    RewardedVideo(const RewardedVideo& /*other*/) : RewardedVideo() {}
    RewardedVideo& operator=(const RewardedVideo&) = delete;
    ~RewardedVideo();

    /// `onReward` runs when the video was watched to its end. `onEnded` runs last however the attempt ends:
    /// finished, closed early, failed to load or cancelled. Does nothing while an attempt is under way.
    void Show(Action onReward, Action onEnded = {});

    /// For an owner that stops the game while it waits: the overlay's cancel button then comes after real time.
    void WaitInRealTime(bool value) { realTimeWait = value; }

    /// Whether an attempt is waiting for its video or playing it.
    bool IsBusy() const { return waiting || playing; }

private:
    void ShowAd();
    void WaitForVideo();
    void StopWaiting();
    void OnRewardedVideoLoaded(bool isPrecache);
    void OnRewardedVideoFailedToLoad();
    void OnRewardedVideoClosed(bool finished);
    void End();

    Action reward;
    Action ended;
    bool waiting = false;
    bool playing = false;
    bool realTimeWait = false;
    /// Lets the overlay's cancel button, which may outlive this, know whether it still may call in.
    std::shared_ptr<RewardedVideo*> self;
};

}  // namespace Wavebreak
