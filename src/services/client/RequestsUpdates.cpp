/*
 * Fetches the update manifest, sets the backend clock from the same reply and offers a newer build
 * when UpdateCheck decides on one. UpdatesRequest runs its action only after OnManifest has
 * accepted the reply; otherwise it logs the cause and offers a repeat. The device queries and the
 * process reset used by the other requests are here too.
 */
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "services/ServiceSettings.h"
#include "services/client/Requests.h"
#include "services/client/UpdateCheck.h"
#include "services/client/Wire.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

void OfferUpdate(const std::string& link) {
    const auto update = [link] {
        if (PlatformServices::IsInstalled()) PlatformServices::Get().GetBrowser().Open(link);
        // The game closes once the link has been handed to the browser.
        ClientHost::Current().Quit();
    };
    ClientHost::Current().ShowMessage(Wire::Translate("Autoupdate"), Wire::Translate("Update"), update);
}

/// False when the reply lacks the clock or the manifest.
bool OnManifest(const Engine::WebReply& reply) {
    const std::optional<DateTime> date = ServerTime::ParseHttpDate(reply.date);
    const auto manifest = ReadReply<AutoUpdateResponse>(reply.text);
    // Both parts are checked before anything is written, so an unusable reply leaves the clock as
    // it was.
    if (!date || !manifest) return false;
    Requests::DateTimeFromNet = *date;
    const UpdateCheck::Decision decision =
        UpdateCheck::Decide(Device::current.platform, Device::current.applicationVersion, *manifest);
    // An unreadable version is only logged; the check still succeeds and the action runs.
    if (decision.unreadableVersion) Wire::LogError("Error: the update manifest holds a version that does not read");
    // Sign-in goes on behind the prompt.
    if (!decision.updateLink.empty()) OfferUpdate(decision.updateLink);
    if (decision.vewcasc) PlayerUpdate::SetVewcasc(*decision.vewcasc);
    return true;
}

}  // namespace

// An empty endpoint yields the bare base, to which the payment check appends its path.
std::string Requests::URL() {
    return Wire::ApiUrl("");
}

void Requests::UpdatesRequest(const Action& action) {
    ClientHost::Current().ShowBusy();
    const auto onReply = [action](const Engine::WebReply& reply) {
        if (!reply.Succeeded()) {
            Wire::LogError("Error: " + reply.error);
        } else if (OnManifest(reply)) {
            ClientHost::Current().HideBusy();
            if (action) action();
            return;
        } else {
            Wire::LogError("Error: unusable update manifest");
        }
        Wire::Fail({.repeat = [action] { UpdatesRequest(action); }});
    };
    // Sent directly and not through Wire::Post, whose handlers get only the text, while OnManifest
    // also needs the reply's date.
    ClientHost::Current().Send({.url = ServiceSettings::current.BackendOrigin + "/update.json"}, onReply,
                               TransferOwner::Menu, 0);
}

// The 0 for other platforms keeps OnStart from asking for Android's notification permission there.
int Requests::GetSDKLevel() {
    return Device::current.platform == Platform::Android ? Device::current.androidApiLevel : 0;
}

// These members are static and outlive the component, so destroying the menu object does not reset
// them.
void Requests::ResetProcess() {
    DateTimeFromNet = {};
    paymentCheckCoroutine = 0;
    purchaseUnderWay = false;
}

}  // namespace Wavebreak
