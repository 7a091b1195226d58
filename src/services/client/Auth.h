#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

class Requests;

/// Drives the menu's start-up: the update check, the advert service, the session and the sign-in window. From the
/// second menu visit on it shows an interstitial advert.
class Auth : public Component {
public:
    static constexpr const char* SESSION_ID = "SESSION_ID";
    static constexpr const char* DEVICE_HASH = "DEVICE_HASH";

    /// Holds buttons called "GuestBtn", "GoogleBtn" and "AppleBtn", the last two hidden.
    Ref<Object> _authWindow;

    /// Empty without a session.
    static std::string SessionId();
    static void SetSessionId(const std::string& value);
    static std::string DeviceHash();

    /// The MD5 of the device's identifier, in lower-case hexadecimal.
    static std::string GetDeviceHash();

    /// Shows the sign-in window. With `isGuest` a guest's profile is loaded, and the guest button only closes it.
    void StartAuth(bool isGuest);
    void EnableAuthWindow();

    static void AuthGuest();
    void AuthWithGoogle();
    void AuthWithApple();

    /// Lets a level run that was not reached through the menu: a new player's profile stands in until the menu
    /// loads the real one, and a device without a session becomes a guest, unseen, so that winnings are kept.
    static void SkipMenu();

    /// Back to the state at process start, for a program that runs one game after another.
    static void ResetProcess();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void FillIdentity();
    static bool IsBackendReachable();
    void CheckSessionId();

    void ShowAd();
    void OnInterstitialVideoLoaded(bool isPrecache);
    void OnInterstitialVideoFailedToLoad();
    void StopWaitingForAd();

    static inline bool firstLaunch = true;
    static inline int launchCount = 0;

    Ref<Requests> requests;
    bool firstLoginWindowOpen = true;
};

}  // namespace Wavebreak
