/*
 * Shows a message and collects the actions to run when its button is clicked. Enable fills in the
 * texts and queues an action, and OnClick hides the window and runs the queue.
 */
#include "services/overlays/ModalWindow.h"

#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"

namespace Wavebreak {

void ModalWindow::OnKept() {
    if (Button* button = _okBtn.Get()) button->onClick.AddListener([this] { OnClick(); });
    Owner().SetActive(false);
}

void ModalWindow::Enable(const std::string& title, const std::string& btnText, std::function<void()> action) {
    Owner().SetActive(true);
    if (Label* label = _title.Get()) label->SetText(title);
    if (Button* button = _okBtn.Get()) {
        if (Label* caption = button->Owner().GetInChildren<Label>(true)) caption->SetText(btnText);
    }
    actions.push_back(std::move(action));
}

bool ModalWindow::IsShown() const {
    return Owner().ActiveInHierarchy();
}

void ModalWindow::OnClick() {
    // Taken out before hiding, because OnDisable clears the list. An action may also call Enable
    // again; its new action then waits for the next click instead of changing the list being
    // walked.
    const auto run = std::move(actions);
    actions.clear();
    Owner().SetActive(false);
    for (const auto& action : run)
        if (action) action();
}

void ModalWindow::OnDisable() {
    actions.clear();
}

}  // namespace Wavebreak
