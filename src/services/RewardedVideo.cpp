/*
 * Runs one rewarded-video attempt at a time as a small state machine over the advert events. Show
 * stores the two actions and enters ShowAd, which plays a loaded video or registers listeners and
 * waits; a load event leads back into ShowAd. `waiting` and `playing` make up the busy state.
 * Failure, closing and cancelling all meet in End, which releases the actions.
 */
#include "services/RewardedVideo.h"

#include <utility>

#include "platform/PlatformServices.h"
#include "services/client/ClientHost.h"

namespace Wavebreak {
namespace {

Adverts* TheAdverts() {
    return PlatformServices::IsInstalled() ? &PlatformServices::Get().GetAdverts() : nullptr;
}

void Log(std::string_view line) {
    ClientHost::Current().Log(ClientLogLevel::Message, line);
}

void Say(std::string_view key) {
    ClientHost& host = ClientHost::Current();
    host.ShowMessage(host.Translate(key), "OK", {});
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

RewardedVideo::RewardedVideo() : self(std::make_shared<RewardedVideo*>(this)) {}

RewardedVideo::~RewardedVideo() {
    *self = nullptr;
    // The listeners are keyed by `this` and hold the raw pointer, so they must go before the
    // object does.
    if (Adverts* adverts = TheAdverts()) {
        adverts->rewardedVideo.loaded.Remove(this);
        adverts->rewardedVideo.failedToLoad.Remove(this);
        adverts->rewardedVideo.closed.Remove(this);
    }
}

void RewardedVideo::Show(Action onReward, Action onEnded) {
    if (IsBusy()) return;
    reward = std::move(onReward);
    ended = std::move(onEnded);
    ShowAd();
}

void RewardedVideo::ShowAd() {
    Adverts* adverts = TheAdverts();
    if (!adverts) {
        // Without a platform the attempt ends like a failed load, so `onEnded` still runs.
        OnRewardedVideoFailedToLoad();
        return;
    }
    const bool loaded = adverts->IsLoaded(AdvertType::RewardedVideo);
    Log(std::string("Show ") + Flag(loaded));
    if (!loaded) {
        WaitForVideo();
        return;
    }
    playing = true;
    adverts->Show(AdvertType::RewardedVideo);
    adverts->rewardedVideo.closed.Add(this, [this](bool finished) { OnRewardedVideoClosed(finished); });
    StopWaiting();
}

void RewardedVideo::WaitForVideo() {
    // ShowAd has already found the adverts, so the pointer is not null here.
    Adverts& adverts = *TheAdverts();
    waiting = true;
    adverts.rewardedVideo.loaded.Add(this, [this](bool isPrecache) { OnRewardedVideoLoaded(isPrecache); });
    adverts.rewardedVideo.failedToLoad.Add(this, [this] { OnRewardedVideoFailedToLoad(); });
    ClientHost::Current().ShowBusyWithCancel(
        [weak = std::weak_ptr(self)] {
            // This object holds the lasting reference to `self`, so the lock fails once it is
            // destroyed and a late click does nothing.
            const auto owner = weak.lock();
            if (!owner || !*owner) return;
            (*owner)->StopWaiting();
            (*owner)->End();
        },
        realTimeWait);
}

void RewardedVideo::StopWaiting() {
    waiting = false;
    if (Adverts* adverts = TheAdverts()) {
        adverts->rewardedVideo.loaded.Remove(this);
        adverts->rewardedVideo.failedToLoad.Remove(this);
    }
}

void RewardedVideo::OnRewardedVideoLoaded(bool isPrecache) {
    Log(std::string("OnRewardedVideoLoaded ") + Flag(isPrecache));
    // ShowAd does not hide the overlay when it plays, so it has to go here first.
    ClientHost::Current().HideBusy();
    ShowAd();
}

void RewardedVideo::OnRewardedVideoFailedToLoad() {
    Log("OnRewardedVideoFailedToLoad");
    ClientHost::Current().HideBusy();
    Say("ErrorLoadAd");
    // `waiting` is cleared before End, so `onEnded` may start a new attempt at once.
    StopWaiting();
    End();
}

void RewardedVideo::OnRewardedVideoClosed(bool finished) {
    Log(std::string("OnRewardedVideoClosed ") + Flag(finished));
    if (Adverts* adverts = TheAdverts()) adverts->rewardedVideo.closed.Remove(this);
    playing = false;
    if (finished) {
        if (reward) reward();
    } else {
        Say("Video");
    }
    End();
}

void RewardedVideo::End() {
    // Taken out before the call, so an `onEnded` that calls Show again stores fresh actions that
    // nothing here clears afterwards.
    const Action then = std::exchange(ended, {});
    reward = {};
    if (then) then();
}

}  // namespace Wavebreak
