/*
 * Hide disables the button and starts a fade routine that lowers the element's opacity frame by
 * frame and ends in OffForEvent, which deactivates the object. OnEnable undoes both effects for
 * the next showing.
 */
#include "services/effects/SmoothHide.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"

namespace Wavebreak {

void SmoothHide::Hide(const Ref<Button>& button) {
    _button = button;
    if (Button* hidden = _button.Get()) hidden->interactable = false;
    // OffForEvent stops the routine by this name, so the two strings must match.
    StartRoutine(Fade(this), "Hide");
}

Routine SmoothHide::Fade(Ref<SmoothHide> self) {
    // The reference is tested again after each wait, since the object may be gone by then. At 0.1
    // s of 0.25 s the opacity is 0.6.
    for (float elapsed = 0; self && elapsed < kFadeSeconds; elapsed += Time::DeltaTime()) {
        if (UiRect* area = self->Get<UiRect>()) area->opacity = 1 - std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    if (self) self->OffForEvent();
}

void SmoothHide::OffForEvent() {
    // When the event comes before the fade is over, this ends the fade early.
    StopRoutine("Hide");
    Owner().SetActive(false);
}

bool SmoothHide::OnMessage(const Message& message) {
    if (message.name != "OffForEvent") return false;
    OffForEvent();
    return true;
}

/// Shown again, the element is whole and can be pressed.
void SmoothHide::OnEnable() {
    if (UiRect* area = Get<UiRect>()) area->opacity = 1;
    if (Button* button = _button.Get()) button->interactable = true;
}

}  // namespace Wavebreak
