#include "services/client/Push.h"

#include "platform/PlatformServices.h"

namespace Wavebreak {

void Push::OnStart() {
    if (!PlatformServices::IsInstalled()) return;
    PushMessaging& push = PlatformServices::Get().GetPush();
    // The token identifies the device to the messaging service, so only its arrival is logged.
    push.onTokenReceived = [](const std::string&) { Log::Info("Received a push registration token"); };
    push.onMessageReceived = [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); };
}

}  // namespace Wavebreak
