/*
 * Turns pointer events into two counters, hovers and presses, which each late update translates,
 * together with `interactable`, into a tint or sprite on the image and into opacity and swell on
 * the area. The selection lives in the registry, one for the whole UI, so selecting another
 * control replaces this one.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/core/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {
namespace {

/// How long a bouncing control takes to swing from its pressed to its hovered size.
constexpr float kSwingSeconds = 0.12f;

}  // namespace

void Control::OnCreate() {
    if (!image) image = Get<Image>();
    area = &Require<UiRect>();
}

void Control::Select() {
    UiRegistry::Get().selected = this;
}

bool Control::IsSelected() const {
    return Ui::Selected() == this;
}

void Control::OnPointerDown(const PointerEvent&) {
    ++presses;
    if (IsUsable()) Select();
}

template <class T>
const T& Control::Current(const ByState<T>& choices) const {
    // The order decides: disabled beats pressed, and pressed beats highlighted.
    if (!interactable) return choices.disabled;
    if (presses > 0) return choices.pressed;
    if (hovers > 0) return choices.highlighted;
    return choices.normal;
}

void Control::ShowStateOnImage() {
    Image* target = image.Get();
    if (!target) return;
    target->stateTint = transition == Transition::ColorTint ? Current(colors) : kWhite;
    target->stateSprite = transition == Transition::SpriteSwap ? Current(sprites) : Sprite{};
}

void Control::ShowStateOnArea() {
    UiRect* rect = area.Get();
    if (!rect) return;
    if (disabledOpacity != 1) rect->opacity = interactable ? 1 : disabledOpacity;
    if (bounce == 0) return;
    const float target = !interactable ? 1 : presses > 0 ? 1 - 2 * bounce : hovers > 0 ? 1 + bounce : 1;
    // The full way from pressed to hovered: a bounce of 0.05 swings over 0.15, from 0.9 to 1.05.
    const float swing = 3 * bounce;
    rect->swell = MoveTowards(rect->swell, target, swing * Time::UnscaledDeltaTime() / kSwingSeconds);
}

void Control::OnLateUpdate() {
    ShowStateOnImage();
    ShowStateOnArea();
}

void Control::OnDisable() {
    hovers = 0;
    presses = 0;
    if (IsSelected()) Ui::ClearSelection();
    // Comes after the counts are zeroed, so the image is left in its normal or disabled look.
    ShowStateOnImage();
    if (UiRect* rect = area.Get(); rect && bounce != 0) rect->swell = 1;
}

}  // namespace Engine
