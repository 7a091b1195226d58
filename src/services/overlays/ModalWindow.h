#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/PersistentService.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// One message with one button ("OkBtn"), kept for the whole process. A second message before the click replaces
/// the text and the label, and the click then runs the actions of both, in order. Hiding the window forgets them.
class ModalWindow : public PersistentService<ModalWindow> {
public:
    Ref<Label> _title;
    Ref<Button> _okBtn;  ///< Its caption is the first label below it.

    /// Texts are shown as given, already translated. The click hides the window, then runs `action`.
    void Enable(const std::string& title, const std::string& btnText = "OK", std::function<void()> action = {});

    bool IsShown() const;

private:
    void OnKept() override;
    void OnDisable() override;
    void OnClick();

    std::vector<std::function<void()>> actions;
};

}  // namespace Wavebreak
