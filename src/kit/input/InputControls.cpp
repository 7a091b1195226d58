/*
 * Answers button and stick queries from the engine's input, asking it only for slots that stand
 * for a device; the others read as false or centred.
 */
#include "kit/input/InputControls.h"

#include "engine/input/Input.h"

namespace Halvorn::Brask::Scripts {

bool ButtonControl::WasPressedThisFrame() const {
    return kind == Kind::Device && Input::GetKeyDown(key);
}

bool ButtonControl::IsPressed() const {
    return kind == Kind::Device && Input::GetKey(key);
}

bool ButtonControl::WasReleasedThisFrame() const {
    return kind == Kind::Device && Input::GetKeyUp(key);
}

Vec2 StickControl::ReadValue() const {
    return device ? Input::PadStick(right) : Vec2{0, 0};
}

}  // namespace Halvorn::Brask::Scripts
