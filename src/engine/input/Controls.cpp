/*
 * Translates between keys, gamepad axes, their names and the older numeric codes. Names sit in
 * tables indexed by enum value, so a value finds its name by a bounds-checked index, and a name
 * finds its value by a scan that ignores case. An older code is first turned into a `Key` by range
 * arithmetic and then named through the same table. The enum order and the tables must therefore
 * change together.
 */
#include "engine/input/Controls.h"

#include <array>
#include <cctype>

namespace Engine {
namespace {

// In the order of `Key`.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Space",
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "Delete",
    "Home",
    "End",
    "Left Shift",
    "Right Shift",
    "Left Ctrl",
    "Right Ctrl",
    "Left Alt",
    "Right Alt",
    "Up",
    "Down",
    "Left",
    "Right",
    "MouseLeft",
    "MouseRight",
    "MouseMiddle",
    "Pad A",
    "Pad B",
    "Pad X",
    "Pad Y",
    "Pad LeftShoulder",
    "Pad RightShoulder",
    "Pad LeftTrigger",
    "Pad RightTrigger",
    "Pad LeftStick",
    "Pad RightStick",
    "Pad Start",
    "Pad Back",
    "Pad DpadUp",
    "Pad DpadDown",
    "Pad DpadLeft",
    "Pad DpadRight",
};

// In the order of `PadAxis`, as the index is cast to and from the enum.
constexpr std::array<std::string_view, kPadAxisCount> kAxisNames = {"LeftX",  "LeftY",       "RightX",
                                                                    "RightY", "LeftTrigger", "RightTrigger"};

// The older scheme numbers gamepad buttons in this order.
constexpr std::array<Key, 10> kLegacyPadButtons = {
    Key::PadA,    Key::PadB,     Key::PadX,         Key::PadY,         Key::PadLeftShoulder, Key::PadRightShoulder,
    Key::PadBack, Key::PadStart, Key::PadLeftStick, Key::PadRightStick};

constexpr int kLegacyArrowsFirst = 273;  // up, down, right, left
constexpr int kLegacyF1 = 282;
constexpr int kLegacyRightShift = 303;  // then left shift, right ctrl, left ctrl, right alt, left alt
constexpr int kLegacyMouseFirst = 323;
constexpr int kLegacyAnyPadFirst = 330;
constexpr int kLegacyFirstPadFirst = 350;
constexpr int kLegacyPadButtonsPerPad = 20;

// Equal lengths are established first, so one index serves both views. The casts matter because
// std::tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Relies on the keys of a run being consecutive in `Key`; callers check the range first. Two past
// F1 is F3.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

Key LegacyKey(int code) {
    // Only lowercase codes count as letters: 99 is 'c', offset 2, Key::C, while 65 falls through
    // to `None`.
    if (code >= 'a' && code <= 'z') return Offset(Key::A, code - 'a');
    if (code >= '0' && code <= '9') return Offset(Key::Alpha0, code - '0');
    switch (code) {
        case 8: return Key::Backspace;
        case 9: return Key::Tab;
        case 13: return Key::Return;
        case 27: return Key::Escape;
        case 32: return Key::Space;
        case 127: return Key::Delete;
        default: break;
    }
    // `Key` puts Left before Right while these codes put right first, so a table maps them instead
    // of `Offset`.
    constexpr std::array<Key, 4> arrows = {Key::Up, Key::Down, Key::Right, Key::Left};
    if (code >= kLegacyArrowsFirst && code < kLegacyArrowsFirst + 4) return arrows[code - kLegacyArrowsFirst];
    if (code >= kLegacyF1 && code < kLegacyF1 + 12) return Offset(Key::F1, code - kLegacyF1);
    // The order differs from `Key` here too: 305 is index 2, Right Ctrl.
    constexpr std::array<Key, 6> modifiers = {Key::RightShift, Key::LeftShift, Key::RightCtrl,
                                              Key::LeftCtrl,   Key::RightAlt,  Key::LeftAlt};
    if (code >= kLegacyRightShift && code < kLegacyRightShift + 6) return modifiers[code - kLegacyRightShift];
    if (code >= kLegacyMouseFirst && code < kLegacyMouseFirst + 3)
        return Offset(Key::MouseLeft, code - kLegacyMouseFirst);
    if (code >= kLegacyAnyPadFirst && code < kLegacyFirstPadFirst + kLegacyPadButtonsPerPad) {
        // The two pad blocks adjoin and hold 20 codes each, so one remainder serves both: 356
        // gives 26, then 6, which is Back. Buttons 10 to 19 have no entry and give `None`.
        const size_t button = static_cast<size_t>((code - kLegacyAnyPadFirst) % kLegacyPadButtonsPerPad);
        return button < kLegacyPadButtons.size() ? kLegacyPadButtons[button] : Key::None;
    }
    return Key::None;
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < kKeyNames.size() ? kKeyNames[index] : std::string_view{};
}

Key KeyFromName(std::string_view name) {
    if (name.empty()) return Key::None;
    // Starts past `None`, whose entry is not a name to match.
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (SameText(kKeyNames[i], name)) return static_cast<Key>(i);
    // The window layer also calls Return "Enter" on some keyboards.
    if (SameText(name, "Enter")) return Key::Return;
    return Key::None;
}

std::string_view PadAxisName(PadAxis axis) {
    const auto index = static_cast<size_t>(axis);
    return index < kAxisNames.size() ? kAxisNames[index] : std::string_view{};
}

PadAxis PadAxisFromName(std::string_view name) {
    // Axes have no `None`, so the scan starts at 0 and `kCount` reports failure.
    for (size_t i = 0; i < kAxisNames.size(); ++i)
        if (SameText(kAxisNames[i], name)) return static_cast<PadAxis>(i);
    return PadAxis::kCount;
}

std::string_view LegacyKeyName(int code) {
    return KeyName(LegacyKey(code));
}

}  // namespace Engine
