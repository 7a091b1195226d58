#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// Every button the game can read: keyboard keys, mouse buttons and gamepad buttons. Keys are named as the
/// window layer names them ("W", "Left Shift", "Space", "1"); mouse buttons are "MouseLeft", "MouseRight" and
/// "MouseMiddle"; gamepad buttons are "Pad A" and so on. The gamepad follows the conventional layout: A at the
/// bottom, B on the right, X on the left, Y on top. Its triggers are axes that also read as held beyond half way.
enum class Key : uint8_t {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Tab, Delete, Home, End,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Up, Down, Left, Right,
    MouseLeft, MouseRight, MouseMiddle,
    PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadLeftTrigger, PadRightTrigger,
    PadLeftStick, PadRightStick, PadStart, PadBack, PadDpadUp, PadDpadDown, PadDpadLeft, PadDpadRight,
    // clang-format on
    kCount
};

inline constexpr int kKeyCount = static_cast<int>(Key::kCount);

/// The name of a key; empty for `None`.
std::string_view KeyName(Key key);
/// The key of that name, matched without regard to case; `None` for an unknown name.
Key KeyFromName(std::string_view name);
inline bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft && key <= Key::MouseMiddle;
}
inline bool IsPadButton(Key key) {
    return key >= Key::PadA && key <= Key::PadDpadRight;
}

/// A gamepad's axes. Sticks read -1 to 1 with positive x to the right and positive y up; triggers read 0 to 1.
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, kCount };

inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::kCount);

/// "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger".
std::string_view PadAxisName(PadAxis axis);
/// The axis of that name, or `kCount` for none.
PadAxis PadAxisFromName(std::string_view name);

/// The name behind one of the game's older numeric key codes: letters and digits by their characters, 8 Backspace,
/// 9 Tab, 13 Return, 27 Escape, 32 Space, 273 to 276 the arrows, 282 to 293 F1 to F12, 303 to 308 the modifiers,
/// 323 to 325 the mouse buttons, and 330 to 369 gamepad buttons 0 to 19 (any pad, then the first pad), numbered
/// A, B, X, Y, shoulders, Back, Start, stick buttons. Empty for a code with no such name.
std::string_view LegacyKeyName(int code);

}  // namespace Engine
