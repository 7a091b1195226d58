/*
 * Turns the binding numbers of the input settings into device keys by table lookup. Each table is
 * indexed by the numeric value of its enum, so its entries must stand in the enumerators' order;
 * inserting or moving an enumerator without its matching entry shifts the bindings after it.
 */
#include "kit/input/InputCodes.h"

#include <array>

namespace Halvorn::Brask::Scripts::InputHelper {
namespace {

// clang-format off
constexpr std::array<Key, kKeyboardCodeCount> kKeyboardKeys{
    Key::MouseLeft, Key::MouseRight, Key::MouseMiddle,
    Key::Q, Key::W, Key::E, Key::R, Key::T, Key::Y, Key::U, Key::I, Key::O, Key::P,
    Key::A, Key::S, Key::D, Key::F, Key::G, Key::H, Key::J, Key::K, Key::L,
    Key::Z, Key::X, Key::C, Key::V, Key::B, Key::N, Key::M,
    Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4, Key::Alpha5, Key::Alpha6, Key::Alpha7, Key::Alpha8,
    Key::Alpha9, Key::Alpha0,
    Key::Space, Key::Backspace, Key::LeftShift, Key::RightShift, Key::LeftCtrl, Key::RightCtrl, Key::LeftAlt,
    Key::RightAlt, Key::Tab, Key::Escape, Key::Return,
    Key::Up, Key::Down, Key::Left, Key::Right,
};

// Slot 0 is `NotUse` and so holds `Key::None`; `SouthButton` is 2 and reads `Key::PadA`.
constexpr std::array<Key, 17> kGamepadKeys{
    Key::None, Key::PadY, Key::PadA, Key::PadX, Key::PadB, Key::PadLeftShoulder, Key::PadRightShoulder,
    Key::PadLeftTrigger, Key::PadRightTrigger, Key::PadDpadUp, Key::PadDpadDown, Key::PadDpadLeft,
    Key::PadDpadRight, Key::PadLeftStick, Key::PadRightStick, Key::PadStart, Key::PadBack,
};
// clang-format on

}  // namespace

Key KeyOf(KeyboardCodes code) {
    const int index = static_cast<int>(code);
    // The range is checked before indexing: 54 codes make 0 to 53 valid, while -1 or 54 gives
    // `Key::None`.
    return index >= 0 && index < kKeyboardCodeCount ? kKeyboardKeys[index] : Key::None;
}

Key KeyOf(GamepadButtons button) {
    const int index = static_cast<int>(button);
    return index >= 0 && index < static_cast<int>(kGamepadKeys.size()) ? kGamepadKeys[index] : Key::None;
}

}  // namespace Halvorn::Brask::Scripts::InputHelper
