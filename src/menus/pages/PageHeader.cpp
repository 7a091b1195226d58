/*
 * Gives the menu pages their shared helpers: filling the header from the player's profile, setting
 * labels, toggling objects and switching pages. Unset references are skipped, so a page may leave
 * out parts of its layout.
 */
#include "menus/pages/PageHeader.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "services/Utils.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/UiSoundManager.h"

namespace Wavebreak {

void PageHeader::Show() const {
    ShowMoney(_moneyText);
    SetText(_lvlText, std::to_string(PlayerUpdate::GameLvl));
    // This one figure feeds both the text and the slider's maximum, so the two agree.
    const int need = BalanceCalculations::GetNeedExp(PlayerUpdate::GameLvl);
    SetText(_expText, fmt::format("{0} / {1}", PlayerUpdate::CurrentExp, need));
    if (Slider* slider = _expSlider.Get()) {
        slider->SetMax(static_cast<float>(need));
        slider->SetValue(static_cast<float>(PlayerUpdate::CurrentExp));
    }
}

void ShowMoney(const Ref<Label>& label) {
    SetText(label, Utils::FormatWithSeparator(PlayerUpdate::Money) + kChipIcon);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) shown->SetText(text);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) target->SetActive(shown);
}

void Tap() {
    if (UiSoundManager::Instance) UiSoundManager::Instance->PlayTapSound();
}

// The old page is disabled before the new one is enabled, so its OnDisable cleanup comes first.
void SwitchPage(Object& from, const Ref<Object>& to) {
    Tap();
    from.SetActive(false);
    SetShown(to, true);
}

std::function<void()> SwitchTo(Object& from, const Ref<Object>& to) {
    // The handler outlives this call, so it keeps a Ref to the page and does nothing, not even the
    // tap, once that page is gone.
    return [page = Ref<Object>(from), to] {
        if (Object* shown = page.Get()) SwitchPage(*shown, to);
    };
}

// Unlike SwitchTo, this leaves the page underneath active.
std::function<void()> ShowOver(const Ref<Object>& window) {
    return [window] {
        Tap();
        SetShown(window, true);
    };
}

}  // namespace Wavebreak
