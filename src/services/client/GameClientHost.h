#pragma once

#include "services/client/ClientHost.h"
#include "services/client/RoutineTransport.h"

namespace Wavebreak {

/// The backend client's host in the game: transfers ride on engine routines, messages and the overlay go to
/// ModalWindow and ShortLoading, texts come from the scene's Translation, and the menu is reached through the
/// components of the last created menu object, if it is still there.
class GameClientHost final : public ClientHost {
public:
    TransferId Send(WebQuery query, std::function<void(const WebReply&)> onReply, TransferOwner owner,
                    float delaySeconds) override;
    void Stop(TransferId transfer) override;
    void Log(ClientLogLevel level, std::string_view line) override;
    std::string Translate(std::string_view key) override;
    void ShowMessage(const std::string& text, const std::string& button, Action action) override;
    void ShowBusy() override;
    void ShowBusyWithCancel(Action forCancel, bool inRealTime) override;
    using ClientHost::ShowBusyWithCancel;
    void OfferPaymentCancel() override;
    void HideBusy() override;
    void StartAuth(bool isGuest) override;
    void EnableAuthWindow() override;
    void RefreshMenu() override;
    void Quit() override;

    /// Installs the process's one game host, unless another host is installed already.
    static void InstallUnlessSet();

private:
    RoutineTransport transport;
};

}  // namespace Wavebreak
