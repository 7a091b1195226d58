#pragma once

#include "engine/input/Controls.h"
#include "kit/Namespace.h"

/// The codes the input settings bind: sticks, gamepad buttons and keyboard or mouse buttons, stored as numbers.
namespace Halvorn::Brask::Scripts::InputHelper {

enum class GamepadSticks : int { LeftStick, RightStick };

enum class GamepadButtons : int {
    NotUse,
    NorthButton,
    SouthButton,
    WestButton,
    EastButton,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    DpadUpButton,
    DpadDownButton,
    DpadLeftButton,
    DpadRightButton,
    LeftStickButton,
    RightStickButton,
    StartButton,
    SelectButton,
};

/// Letters run in keyboard-row order, then the digits 1 to 9 and 0.
enum class KeyboardCodes : int {
    // clang-format off
    LeftMouseButton, RightMouseButton, MiddleMouseButton,
    Q, W, E, R, T, Y, U, I, O, P, A, S, D, F, G, H, J, K, L, Z, X, C, V, B, N, M,
    _1, _2, _3, _4, _5, _6, _7, _8, _9, _0,
    Space, Backspace, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, Tab, Escape, Enter,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    // clang-format on
};

inline constexpr int kKeyboardCodeCount = static_cast<int>(KeyboardCodes::RightArrow) + 1;

/// The device button of a keyboard code; `Key::None` for a value outside the enumeration.
Key KeyOf(KeyboardCodes code);
/// The device button of a gamepad code on the conventional layout (south is A); `Key::None` for `NotUse` or an
/// unknown value.
Key KeyOf(GamepadButtons button);

}  // namespace Halvorn::Brask::Scripts::InputHelper
