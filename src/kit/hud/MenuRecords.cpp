/*
 * Gathers the usable buttons of the game-over and options menus into lists, and switches the
 * elements of the options menu on or off together. Both list builders drop empty references, so
 * the lists may be shorter than the menus and a position in them does not identify a button.
 * Showing and hiding share one walker template whose compile-time flag picks the direction.
 */
#include "kit/hud/MenuRecords.h"

#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

using SettingsButton = GameOptions::SettingsButton;

// Appends behind what the list already holds, so the order of the calls in `GetAllOptionButtons`
// is the order the gamepad steps through.
void AppendButtons(std::vector<Ref<Button>>& list, const std::vector<SettingsButton>& entries) {
    for (const SettingsButton& entry : entries)
        if (entry.button) list.push_back(entry.button);
}

/// The quality, resolution and frame-rate buttons, each when present.
template <bool show>
void WalkChoices(GameOptions& options) {
    for (auto* list : {&options.graphicsButtons, &options.resolutionButtons, &options.frameRateButtons})
        for (const SettingsButton& entry : *list)
            Detail::Walker<show>::Apply(entry.button ? &entry.button->Owner() : nullptr);
}

}  // namespace

std::vector<Ref<Button>> SinglePlayerGameOver::GetAllOptionButtons() const {
    std::vector<Ref<Button>> buttons;
    for (const Ref<Button>& button : {Restart, Exit})
        if (button) buttons.push_back(button);
    return buttons;
}

std::vector<Ref<Button>> GameOptions::GetAllOptionButtons() const {
    std::vector<Ref<Button>> buttons;
    AppendButtons(buttons, graphicsButtons);
    AppendButtons(buttons, resolutionButtons);
    AppendButtons(buttons, frameRateButtons);
    // The loop goes over addresses, so neither settings record is copied just to read its button.
    for (const SettingsButton* mode : {&fullscreenMode, &windowedMode})
        if (mode->button) buttons.push_back(mode->button);
    return buttons;
}

// The scroll view, the resolution placeholder and the selected-button reference are left alone
// here and in `DisableAll`.
void GameOptions::ActivateAll() {
    WalkChoices<true>(*this);
    const Detail::Walker<true> show;
    show(back);
    show(MainObject);
    show(fullscreenMode.button);
    show(windowedMode.button);
    show(frameRate);
}

void GameOptions::DisableAll() {
    WalkChoices<false>(*this);
    const Detail::Walker<false> hide;
    hide(back);
    hide(fullscreenMode.button);
    hide(windowedMode.button);
    hide(frameRate);
    hide(MainObject);
    hide(resetGameData);
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
