#pragma once

#include <functional>

/// The menu's start-up and sign-in flow, apart from the window it shows: the update check, the advert service, the
/// session, the platform sign-ins and the interstitial advert from the second menu visit on. Process-wide.
namespace Wavebreak::MenuStartup {

/// The backend can be reached: the network is up, or the backend runs on this machine.
bool IsBackendReachable();

/// The menu object was shown again after its first frame: the update check runs once more, with no follow-up.
void OnMenuEnabled();

/// The menu's first frame: the update check, then (first menu of the process only) the session; the interstitial
/// from the second menu on.
void OnMenuFirstFrame();

/// The follow-up of the first update check: the advert service starts, and a stored session is verified or the
/// sign-in window opens.
void CheckSessionId();

/// Signs in with the platform's account, then with the backend. A cancelled sign-in opens the sign-in window again.
/// `configured` is the calling menu's note that the Google client has been named.
void SignInWithGoogle(bool& configured);
void SignInWithApple();

/// The interstitial advert, shown now or once one has loaded.
void ShowInterstitial();
/// Forgets an interstitial that is still being waited for.
void StopWaitingForInterstitial();

bool IsFirstLaunch();

/// Back to the state at process start.
void ResetProcess();

}  // namespace Wavebreak::MenuStartup
