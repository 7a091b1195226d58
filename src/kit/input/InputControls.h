#pragma once

#include "engine/input/Controls.h"
#include "engine/math/Vector.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// One slot of the run-time binding lists: a device button, a placeholder for a device that was absent when the
/// lists were built, or nothing (an unbound gamepad slot). Placeholders and unbound slots never read as pressed,
/// held or released. Slots bound to the same physical button are the same control.
class ButtonControl {
public:
    enum class Kind { Unbound, Placeholder, Device };

    ButtonControl() = default;
    static ButtonControl Placeholder() { return ButtonControl{Kind::Placeholder, Key::None}; }
    static ButtonControl Of(Key key) { return key == Key::None ? Placeholder() : ButtonControl{Kind::Device, key}; }

    Kind GetKind() const { return kind; }
    bool IsBound() const { return kind != Kind::Unbound; }
    Key GetKey() const { return key; }
    /// The same physical button; a placeholder or an unbound slot is the same as nothing.
    bool SameAs(const ButtonControl& other) const { return kind == Kind::Device && other == *this; }
    bool operator==(const ButtonControl&) const = default;

    bool WasPressedThisFrame() const;
    bool IsPressed() const;
    bool WasReleasedThisFrame() const;

private:
    ButtonControl(Kind kind, Key key) : kind(kind), key(key) {}

    Kind kind = Kind::Unbound;
    Key key = Key::None;
};

/// A gamepad stick, or a placeholder that reads as centred.
class StickControl {
public:
    StickControl() = default;
    static StickControl Of(bool right) { return StickControl{true, right}; }

    bool IsDevice() const { return device; }
    bool IsRight() const { return right; }
    /// -1 to 1 on each axis, y up; zero for a placeholder.
    Vec2 ReadValue() const;

private:
    StickControl(bool device, bool right) : device(device), right(right) {}

    bool device = false;
    bool right = false;
};

}  // namespace Halvorn::Brask::Scripts
