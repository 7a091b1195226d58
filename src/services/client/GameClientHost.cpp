/*
 * Forwards the backend client's needs to the running game. Transfers go to the transport, messages
 * and the busy state to the overlay singletons, and menu calls to the components that Requests
 * refers to. Each of those targets may be absent between scenes, so it is looked up anew on every
 * call and skipped when null.
 */
#include "services/client/GameClientHost.h"

#include "engine/scene/Runtime.h"
#include "services/client/Auth.h"
#include "services/client/Requests.h"
#include "services/overlays/ModalWindow.h"
#include "services/overlays/ShortLoading.h"
#include "services/profile/PlayerUpdate.h"
#include "services/text/Translation.h"

namespace Wavebreak {

TransferId GameClientHost::Send(WebQuery query, std::function<void(const WebReply&)> onReply, TransferOwner owner,
                                float delaySeconds) {
    return transport.Send(std::move(query), std::move(onReply), owner, delaySeconds);
}

void GameClientHost::Stop(TransferId transfer) {
    transport.Stop(transfer);
}

void GameClientHost::Log(ClientLogLevel level, std::string_view line) {
    // Indexed by the value of ClientLogLevel, so the order must match that enumeration. `Log`
    // before `::` does not find the member function of that name, because such a lookup ignores
    // functions.
    constexpr Log::Level kLevels[] = {Log::Level::Message, Log::Level::Warning, Log::Level::Error};
    Log::Write(kLevels[static_cast<int>(level)], line);
}

std::string GameClientHost::Translate(std::string_view key) {
    // The qualification is needed: a plain Translate would find this member and call itself
    // without end.
    return Wavebreak::Translate(key);
}

void GameClientHost::ShowMessage(const std::string& text, const std::string& button, Action action) {
    if (ModalWindow* window = ModalWindow::Instance.Get()) {
        window->Enable(text, button, std::move(action));
    } else {
        // The text is at least logged; `action` is dropped and does not run.
        Log::Warning("No message window for: {}", text);
    }
}

void GameClientHost::ShowBusy() {
    if (ShortLoading* overlay = ShortLoading::Instance.Get()) overlay->Enable();
}

void GameClientHost::ShowBusyWithCancel(Action forCancel, bool inRealTime) {
    if (ShortLoading* overlay = ShortLoading::Instance.Get()) overlay->Enable(std::move(forCancel), inRealTime);
}

void GameClientHost::OfferPaymentCancel() {
    if (ShortLoading* overlay = ShortLoading::Instance.Get()) overlay->EnableCancelBtn();
}

void GameClientHost::HideBusy() {
    if (ShortLoading* overlay = ShortLoading::Instance.Get()) overlay->Disable();
}

void GameClientHost::StartAuth(bool isGuest) {
    // Null when the menu object is gone, for instance when a reply arrives in another scene.
    if (Auth* auth = Requests::auth.Get()) auth->StartAuth(isGuest);
}

void GameClientHost::EnableAuthWindow() {
    if (Auth* auth = Requests::auth.Get()) auth->EnableAuthWindow();
}

void GameClientHost::RefreshMenu() {
    if (PlayerUpdate* panel = Requests::playerUpdate.Get()) panel->UpdateMenuData();
}

void GameClientHost::Quit() {
    Runtime::Current().RequestQuit();
}

void GameClientHost::InstallUnlessSet() {
    // Created on the first call and alive until the process exits, which meets Install's demand
    // that the host outlive its use.
    static GameClientHost host;
    // A host installed earlier, such as a recording one in a test, stays in place.
    if (!IsInstalled()) Install(&host);
}

}  // namespace Wavebreak
