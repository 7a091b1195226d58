/*
 * Decides what happens on each menu visit from two process-wide values, `firstLaunch` and
 * `launchCount`. The first frame of the first menu sends the update check with CheckSessionId as
 * its follow-up, which clears `firstLaunch`, starts the adverts and picks between verifying a
 * session and opening the window. Later visits send the check from OnMenuEnabled instead. Sign-ins
 * and the interstitial run through callbacks, and without an installed platform they do nothing.
 */
#include "services/client/MenuStartup.h"

#include "engine/net/Url.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "services/ServiceSettings.h"
#include "services/client/Auth.h"
#include "services/client/Requests.h"
#include "services/client/Wire.h"

namespace Wavebreak::MenuStartup {
namespace {

/// The second menu visit and every later one shows an interstitial.
constexpr int kLaunchesPerInterstitial = 2;

bool firstLaunch = true;
int launchCount = 0;
/// Identifies the start-up's handlers on the advert events.
const char kInterstitialListener = 0;

bool HasPlatform() {
    return PlatformServices::IsInstalled();
}

void OnInterstitialVideoLoaded(bool isPrecache) {
    Wire::Log(std::string("OnInterstitialVideoLoaded, precache: ") + (isPrecache ? "True" : "False"));
    // The listeners go first, so a later load does not show another advert unasked.
    // ShowInterstitial registers them again if the advert is no longer loaded.
    StopWaitingForInterstitial();
    ShowInterstitial();
}

void OnInterstitialVideoFailedToLoad() {
    Wire::Log("OnInterstitialVideoFailedToLoad");
    StopWaitingForInterstitial();
}

/// A platform sign-in's end: its token goes to the backend; a failure offers the guest account instead, and a
/// cancelled one brings the sign-in window back.
void FinishSignIn(const SignInResult& result, void (*backendSignIn)(const std::string&), const char* failureKey) {
    switch (result.outcome) {
        case SignInResult::Outcome::Succeeded: backendSignIn(result.token); break;
        case SignInResult::Outcome::Failed:
            ClientHost::Current().ShowMessage(Wire::Translate(failureKey), Wire::Translate("GuestLogin"),
                                              Requests::AuthGuestRequest);
            break;
        case SignInResult::Outcome::Cancelled: ClientHost::Current().EnableAuthWindow(); break;
    }
}

}  // namespace

bool IsBackendReachable() {
    return Device::current.networkIsUp || Engine::Url::IsLoopback(ServiceSettings::current.BackendOrigin);
}

void OnMenuEnabled() {
    // On the first launch OnMenuFirstFrame sends the check, because that one needs the follow-up;
    // sending it here as well would double it.
    if (IsBackendReachable() && !firstLaunch) Requests::UpdatesRequest({});
}

void OnMenuFirstFrame() {
    if (!IsBackendReachable()) {
        // `firstLaunch` stays true here, so a later menu still goes through the whole first
        // start-up.
        ClientHost::Current().ShowBusy();
    } else if (firstLaunch) {
        Requests::UpdatesRequest(CheckSessionId);
    }
    // The count runs 1 on the first visit and 2 on the second, which shows the advert and sets it
    // back to 1. The third visit therefore reaches 2 again, as does each one after it.
    if (++launchCount == kLaunchesPerInterstitial) {
        ShowInterstitial();
        launchCount = 1;
    }
}

void CheckSessionId() {
    // Makes a repeated call harmless: the adverts are initialized and the session is looked at
    // once per process, or once after ResetProcess.
    if (!firstLaunch) return;
    firstLaunch = false;
    if (HasPlatform()) PlatformServices::Get().GetAdverts().Initialize(ServiceSettings::current.AdsAppKey);
    if (!Auth::SessionId().empty()) {
        Requests::VerifySessionRequest();
    } else {
        ClientHost::Current().StartAuth(false);
    }
}

void SignInWithGoogle(bool& configured) {
    // Returns before `configured` is touched, so the caller does not record a configuration that
    // never took place.
    if (!HasPlatform()) return;
    SignInProvider& google = PlatformServices::Get().GetGoogleSignIn();
    // The client has to be named before SignIn, and once per calling menu is enough.
    if (!configured) {
        google.Configure(ServiceSettings::current.GoogleWebClientId);
        configured = true;
    }
    google.SignIn([](const SignInResult& result) {
        FinishSignIn(result, Requests::AuthGoogleRequest, "ErrorServiceLoginGoogle");
    });
}

void SignInWithApple() {
    if (!HasPlatform()) return;
    PlatformServices::Get().GetAppleSignIn().SignIn(
        [](const SignInResult& result) { FinishSignIn(result, Requests::AuthAppleRequest, "ErrorServiceLoginApple"); });
}

void ShowInterstitial() {
    if (!HasPlatform()) return;
    Adverts& adverts = PlatformServices::Get().GetAdverts();
    if (adverts.IsLoaded(AdvertType::Interstitial)) {
        adverts.Show(AdvertType::Interstitial);
        return;
    }
    // The address of `kInterstitialListener` serves as the key, since free functions have no
    // object to be known by; Remove must be given the same address.
    adverts.interstitial.loaded.Add(&kInterstitialListener, OnInterstitialVideoLoaded);
    adverts.interstitial.failedToLoad.Add(&kInterstitialListener, OnInterstitialVideoFailedToLoad);
}

void StopWaitingForInterstitial() {
    if (!HasPlatform()) return;
    Adverts& adverts = PlatformServices::Get().GetAdverts();
    adverts.interstitial.loaded.Remove(&kInterstitialListener);
    adverts.interstitial.failedToLoad.Remove(&kInterstitialListener);
}

bool IsFirstLaunch() {
    return firstLaunch;
}

void ResetProcess() {
    // Listeners left over from the previous game would otherwise show an advert in the next one.
    StopWaitingForInterstitial();
    firstLaunch = true;
    launchCount = 0;
}

}  // namespace Wavebreak::MenuStartup
