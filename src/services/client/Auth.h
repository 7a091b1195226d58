#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

class Requests;

/// Drives the menu's start-up (see MenuStartup): the update check, the advert service, the session and the sign-in
/// window, and the interstitial advert from the second menu visit on. Sits on the menu object.
class Auth : public Component {
public:
    static constexpr const char* SESSION_ID = "SESSION_ID";
    static constexpr const char* DEVICE_HASH = "DEVICE_HASH";

    /// Holds buttons called "GuestBtn", "GoogleBtn" and "AppleBtn" somewhere below it, the last two hidden.
    Ref<Object> _authWindow;

    /// Empty without a session.
    static std::string SessionId();
    static void SetSessionId(const std::string& value);
    static std::string DeviceHash();

    /// The MD5 of the device's identifier, in 32 lower-case hexadecimal digits.
    static std::string GetDeviceHash();

    /// Writes an empty session and the device hash where they are missing.
    static void FillIdentity();

    /// Shows the sign-in window. With `isGuest` a guest's profile is loaded, and the guest button only closes it.
    void StartAuth(bool isGuest);
    void EnableAuthWindow();

    static void AuthGuest();
    void AuthWithGoogle();
    void AuthWithApple();
    void CheckSessionId();
    void ShowAd();

    /// Back to the state at process start, for a program that runs one game after another.
    static void ResetProcess();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void BindButton(const char* name, void (Auth::*click)());
    void OnPlatformButton();
    void OnGuestButton();

    Ref<Requests> requests;
    bool firstLoginWindowOpen = true;
    bool guestOnly = false;
};

}  // namespace Wavebreak
