// The twin-stick surface's pointers: a press takes the pad of its area and puts it under the finger, a drag sets
// that pad's input, and the finger's release lets go of the pad it took.
#include <cmath>

#include "engine/math/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "world/player/PlayerController.h"

namespace Wavebreak {

PlayerController::Pad PlayerController::PadAt(Vec2 pixel, int screenWidth, int screenHeight) {
    // The midlines are whole pixels, so the halving truncates on purpose.
    if (pixel.x <= static_cast<float>(screenWidth / 2)) return Pad::Move;          // NOLINT(bugprone-integer-division)
    // A 1921-pixel width puts the midline at 960. A press exactly on a midline goes to the move
    // stick across, and to the aim stick in height.
    return pixel.y > static_cast<float>(screenHeight / 2) ? Pad::Look : Pad::Aim;  // NOLINT(bugprone-integer-division)
}

Vec3 PlayerController::StickInput(Vec2 p, Vec2 rect, Vec2 size) {
    if (size.x == 0 || size.y == 0) return Vec3{0};
    // For a middle pivot u runs from -1 to 0 and v from 0 to 1. On a 200 by 200 pad the point (50,
    // -50) gives u = -0.25 and v = 0.25, so the input is (0.5, 0, -0.5).
    const float u = (p.x - rect.x / 2) / size.x;
    const float v = (p.y + rect.y / 2) / size.y;
    Vec3 input{2 * u + 1, 0, 2 * v - 1};
    const float length = Length(input);
    if (length <= kShortest) return Vec3{0};
    // A corner reads (1, 0, 1), 1.41 long, and is cut to about 0.71 each way; shorter inputs keep
    // their length.
    return length > 1 ? input / length : input;
}

void PlayerController::OnPointerDown(const PointerEvent& event) {
    // One finger holds one pad. Taking another would overwrite its entry and leave the first pad
    // held with no finger to release it.
    if (fingers.contains(event.pointerId)) return;
    Vec2 pixel{0, 0};
    if (!SurfacePixel(event.position, pixel)) return;
    Pad pad = PadAt(pixel, Screen::Width(), Screen::Height());
    // A right-half press counts for nothing while the look pad is held; a left-half one while the stick is.
    if (pad != Pad::Move && touchLook) return;
    if (pad == Pad::Move && touchLeftAnalog) return;
    if (pad == Pad::Aim && touchRightAnalog) return;
    // Fixed at the press rather than read live: Look() adds its angle to this yaw, so following
    // the camera would feed each turn into the next. A press on any pad renews it for the aim and
    // the look alike.
    if (camLook) baseRotation = {camLook->transform.LocalEulerAngles().x, camLook->transform.LocalEulerAngles().y};
    // The entry must exist before the OnDrag call below, which ignores fingers it does not find
    // here.
    fingers[event.pointerId] = pad;
    Parts(pad).held = true;
    if (Object* shown = Parts(pad).pad.Get())
        if (auto* area = shown->Get<UiRect>()) area->SetScreenPosition(event.position);
    ShowPad(pad, true);
    // The pad already lies under the finger, so with a middle pivot this first reading is about
    // zero, which also replaces the value left from an earlier look.
    OnDrag(event);
}

void PlayerController::OnDrag(const PointerEvent& event) {
    const auto held = fingers.find(event.pointerId);
    if (held == fingers.end()) return;
    const Pad pad = held->second;
    Object* shown = Parts(pad).pad.Get();
    auto* area = shown ? shown->Get<UiRect>() : nullptr;
    if (!area) return;
    const Vec2 p = area->ScreenToLocal(event.position);
    // A point that cannot be mapped onto the pad leaves the last input standing.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const Vec2 size = area->LocalRect().Size();
    Vec3& input = Parts(pad).input;
    input = StickInput(p, size, size);
    if (Image* knob = Parts(pad).knob.Get())
        knob->Area().position = Vec2{input.x * size.x, input.z * size.y} * kKnobTravel;
}

void PlayerController::OnPointerUp(const PointerEvent& event) {
    Release(event);
}

void PlayerController::OnPointerExit(const PointerEvent& event) {
    Release(event);
}

void PlayerController::OnEndDrag(const PointerEvent& event) {
    Release(event);
}

void PlayerController::Release(const PointerEvent& event) {
    const auto held = fingers.find(event.pointerId);
    // Pointer up, exit and end of drag all lead here; the first to come erases the entry, so a
    // later one for the same hold does nothing.
    if (held == fingers.end()) return;
    const Pad pad = held->second;
    fingers.erase(held);
    Parts(pad).held = false;
    ShowPad(pad, false);
    // The look input keeps its last value, which is no longer applied.
    if (pad == Pad::Look) return;
    // This is what stops the walk: MoveDirection reads the left input without asking whether the
    // stick is held.
    Parts(pad).input = Vec3{0};
    if (Image* knob = Parts(pad).knob.Get()) knob->Area().position = {0, 0};
}

bool PlayerController::SurfacePixel(Vec2 screen, Vec2& pixel) const {
    const UiRect* own = rectTransform.Get();
    if (!own) return false;
    const Vec2 local = own->ScreenToLocal(screen);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    const Vec2 scale{GetTransform().LocalScale().x, GetTransform().LocalScale().y};
    const float pixels = UiFrame::Of(Owner()).PixelsPerUnit();
    // Subtracting the rectangle's minimum moves the origin from the pivot to the lower left
    // corner. With a minimum of (-400, -300), scale 1 and 2 pixels per unit, local (100, 50)
    // becomes (1000, 700).
    pixel = (local - own->LocalRect().min) * scale * pixels;
    return true;
}

// The parts are references to the members, so writing through them changes the controller's own
// flags and inputs.
PlayerController::PadParts PlayerController::Parts(Pad pad) {
    switch (pad) {
        case Pad::Move: return {touchLeftAnalog, leftAnalogStick, leftJoystickImgAnalog, leftInputVectorAnalog};
        case Pad::Aim: return {touchRightAnalog, rightAnalogStick, rightJoystickImgAnalog, rightInputVectorAnalog};
        case Pad::Look: break;
    }
    return {touchLook, lookDirection, joystickImgLook, inputVectorLook};
}

void PlayerController::ShowPad(Pad pad, bool shown) {
    // Only the opacity changes; the pad object is not deactivated.
    if (Object* area = Parts(pad).pad.Get())
        if (auto* rect = area->Get<UiRect>()) rect->opacity = shown ? 1 : restingOpacity;
}

}  // namespace Wavebreak
