#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/WebRequest.h"

namespace Wavebreak {

/// Who carries a transfer: the persistent routine host survives scene changes; the menu's own transfers end when the
/// menu object is hidden or destroyed.
enum class TransferOwner { Persistent, Menu };

using TransferId = std::uint64_t;

enum class ClientLogLevel { Message, Warning, Error };

/// What the backend client and the menu's start-up need of the running game: the wire, the log, the message window,
/// the busy overlay and the menu's sign-in window and panel. The game's host goes through the engine and the
/// services' components; a test installs one that records.
class ClientHost {
public:
    using Action = std::function<void()>;

    virtual ~ClientHost() = default;

    /// Sends `query` once `delaySeconds` of real time have passed, and calls `onReply` on a later frame, on the main
    /// thread, unless the transfer was stopped or its owner has gone first.
    virtual TransferId Send(Engine::WebQuery query, std::function<void(const Engine::WebReply&)> onReply,
                            TransferOwner owner, float delaySeconds) = 0;
    virtual void Stop(TransferId transfer) = 0;

    /// Lines never carry a session identifier or a token.
    virtual void Log(ClientLogLevel level, std::string_view line) = 0;

    virtual std::string Translate(std::string_view key) = 0;
    /// A message with a button labelled `button` whose click runs `action` after hiding the window.
    virtual void ShowMessage(const std::string& text, const std::string& button, Action action) = 0;

    virtual void ShowBusy() = 0;
    /// The overlay offers a cancel button running `forCancel` once it has stayed up for 2 s of game time, or of
    /// real time with `inRealTime`.
    virtual void ShowBusyWithCancel(Action forCancel, bool inRealTime) = 0;
    void ShowBusyWithCancel(Action forCancel) { ShowBusyWithCancel(std::move(forCancel), false); }
    /// The button that gives up waiting for a payment.
    virtual void OfferPaymentCancel() = 0;
    virtual void HideBusy() = 0;

    // The menu's parts; each does nothing while there is no menu.
    virtual void StartAuth(bool isGuest) = 0;
    virtual void EnableAuthWindow() = 0;
    virtual void RefreshMenu() = 0;

    virtual void Quit() = 0;

    /// The host in use. The game's is installed by the menu's components when they are created.
    static ClientHost& Current();
    static bool IsInstalled();
    /// The caller keeps `host` alive while it is installed; null uninstalls.
    static void Install(ClientHost* host);
};

}  // namespace Wavebreak
