/*
 * Connects the menu object's life cycle and its sign-in window to the process-wide flow in
 * MenuStartup. Creation prepares preferences, host and identity; enabling, the first frame and
 * disabling are passed on. StartAuth opens the window and binds its buttons, whose clicks come
 * back through a weak reference and lead to a platform sign-in or a guest request.
 */
#include "services/client/Auth.h"

#include "engine/math/Color.h"
#include "engine/ui/widgets/Button.h"
#include "platform/Device.h"
#include "services/Utils.h"
#include "services/client/GameClientHost.h"
#include "services/client/MenuStartup.h"
#include "services/client/Requests.h"
#include "services/profile/EnginePreferences.h"

namespace Wavebreak {
namespace {

const char* PlatformButtonName() {
    return Device::IsIPhone() ? "AppleBtn" : "GoogleBtn";
}

}  // namespace

void Auth::OnCreate() {
    // The preferences must be in place before FillIdentity reads and writes them.
    EnginePreferences::InstallUnlessSet();
    GameClientHost::InstallUnlessSet();
    requests = Get<Requests>();
    FillIdentity();
}

void Auth::OnEnable() {
    MenuStartup::OnMenuEnabled();
}

void Auth::OnStart() {
    MenuStartup::OnMenuFirstFrame();
}

void Auth::OnDisable() {
    // Drops the advert listeners, so an interstitial that loads after the menu has gone is not
    // shown over another scene.
    MenuStartup::StopWaitingForInterstitial();
}

void Auth::StartAuth(bool isGuest) {
    guestOnly = isGuest;
    EnableAuthWindow();
    BindButton("GuestBtn", &Auth::OnGuestButton);
    BindButton(PlatformButtonName(), &Auth::OnPlatformButton);
    if (Object* window = _authWindow.Get()) {
        if (Object* platformButton = Utils::RecursiveFindChild(*window, PlatformButtonName())) {
            // Both platform buttons start hidden, so this reveals the one that fits the device and
            // leaves the other hidden.
            platformButton->SetActive(true);
        }
    }
}

/// Each button carries exactly one action, however often the window is opened.
void Auth::BindButton(const char* name, void (Auth::*click)()) {
    Object* window = _authWindow.Get();
    Object* found = window ? Utils::RecursiveFindChild(*window, name) : nullptr;
    Button* button = found ? found->Get<Button>() : nullptr;
    // A window without this button, or an object without a Button on it, is tolerated.
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The reference is checked at click time, so a click after this component is gone does
    // nothing.
    button->onClick.AddListener([self = Ref<Auth>(this), click] {
        if (Auth* auth = self.Get()) (auth->*click)();
    });
}

void Auth::OnPlatformButton() {
    if (Device::IsIPhone()) {
        AuthWithApple();
    } else {
        AuthWithGoogle();
    }
    if (Object* window = _authWindow.Get()) window->SetActive(false);
}

void Auth::OnGuestButton() {
    // With `guestOnly` the guest's profile is already loaded, so a second request would be
    // needless.
    if (!guestOnly) Requests::AuthGuestRequest();
    if (Object* window = _authWindow.Get()) window->SetActive(false);
}

void Auth::EnableAuthWindow() {
    if (Object* window = _authWindow.Get()) window->SetActive(true);
}

void Auth::AuthGuest() {
    Requests::AuthGuestRequest();
}

void Auth::AuthWithGoogle() {
    bool configured = !firstLoginWindowOpen;
    MenuStartup::SignInWithGoogle(configured);
    // Stays true when no platform is installed, since `configured` then comes back unchanged and
    // the next attempt configures the client.
    firstLoginWindowOpen = !configured;
}

void Auth::AuthWithApple() {
    MenuStartup::SignInWithApple();
}

void Auth::CheckSessionId() {
    MenuStartup::CheckSessionId();
}

void Auth::ShowAd() {
    MenuStartup::ShowInterstitial();
}

void Auth::ResetProcess() {
    MenuStartup::ResetProcess();
    Requests::ResetProcess();
}

}  // namespace Wavebreak
