#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
class Label;
class TextField;
class Toggle;
}  // namespace Engine

namespace Wavebreak {

/// The promo-code window: the backend checks the typed code and grants its chips, or says why not.
class PromocodeWindow : public Component {
public:
    Ref<Button> _closeButton, _getRewardBtn;
    Ref<TextField> _field;
    Ref<Label> _receivedText;
    Ref<Object> _successMark;

    /// The code as it is sent: every space taken out.
    static std::string Clean(std::string typed);

    void GetRewardBtn();
    void TruePromo(int money);
    void FalsePromo(const std::string& error);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Empties the text field on its object when it is tapped, and writes in black again.
class InputFieldCleaner : public Component, public PointerHandler {
private:
    void OnPointerDown(const PointerEvent&) override;
};

/// Invites the player, once, to the game's community channel; accepting opens it and claims its reward.
class TelegramWindow : public Component {
public:
    Ref<Button> yesBtn, noBtn;
    /// Do not show again.
    Ref<Toggle> toggle;
    Ref<Object> menuWindow;

private:
    void OnCreate() override;
    void Close();
};

}  // namespace Wavebreak
