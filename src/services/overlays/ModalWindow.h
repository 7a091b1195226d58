#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/PersistentService.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// One message with one button. A second message replaces the text, and the click then runs both actions.
class ModalWindow : public PersistentService<ModalWindow> {
public:
    Ref<Label> _title;
    Ref<Button> _okBtn;  ///< Its caption is the first label below it.

    /// Texts are shown as given. The click hides the window, then runs `action`.
    void Enable(const std::string& title, const std::string& btnText = "OK", std::function<void()> action = {});

private:
    void OnKept() override;
    void OnDisable() override;
    void OnClick();

    std::vector<std::function<void()>> actions;
};

/// Shows the translation of `localizationKey` in the message window.
void ShowMessage(std::string_view localizationKey);

}  // namespace Wavebreak
