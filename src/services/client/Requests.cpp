#include "services/client/Requests.h"

#include "platform/PlatformServices.h"
#include "services/client/Auth.h"
#include "services/client/GameClientHost.h"
#include "services/profile/EnginePreferences.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
/// The first Android release that asks before showing notifications.
constexpr int kPermissionFromApiLevel = 33;

}  // namespace

void Requests::OnCreate() {
    EnginePreferences::InstallUnlessSet();
    GameClientHost::InstallUnlessSet();
    menuCarrier = this;
    FindMenuParts();
}

void Requests::FindMenuParts() {
    auth = Get<Auth>();
    playerUpdate = Get<PlayerUpdate>();
}

void Requests::OnStart() {
    // The sign-in and the profile panel may have been added after this component.
    FindMenuParts();
    if (!PlatformServices::IsInstalled() || GetSDKLevel() < kPermissionFromApiLevel) return;
    PushMessaging& push = PlatformServices::Get().GetPush();
    if (!push.HasPermission(kNotificationPermission)) push.RequestPermission(kNotificationPermission);
}

}  // namespace Wavebreak
