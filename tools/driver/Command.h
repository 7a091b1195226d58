#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Wavebreak::Drive {

/// A preference as a script writes it: a whole number, a number with a point or exponent, or text.
using PrefValue = std::variant<int, float, std::string>;

enum class TouchPhase { Down, Move, Up };

/// The commands of a script, one type each, with arguments already checked. Seconds are unscaled game time;
/// screen places are pixels from the bottom left.
struct Wait {
    float seconds = 0;
    bool operator==(const Wait&) const = default;
};
/// Steps until the object (a name or a path such as "Canvas/Panel") is active, or with `gone`, until it is not.
struct Until {
    std::string name;
    float limitSeconds = 0;
    bool gone = false;
    bool operator==(const Until&) const = default;
};
struct Click {
    std::string name;
    bool operator==(const Click&) const = default;
};
/// SDL's key names, plus "MouseLeft" and "MouseRight".
struct Key {
    std::string key;
    bool down = false;
    bool operator==(const Key&) const = default;
};
struct Mouse {
    float dx = 0;
    float dy = 0;
    bool operator==(const Mouse&) const = default;
};
/// A gamepad axis or button by SDL's name; axes from -1 to 1, buttons 0 or 1.
struct Pad {
    std::string control;
    float value = 0;
    bool operator==(const Pad&) const = default;
};
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Down;
    float x = 0;
    float y = 0;
    bool operator==(const Touch&) const = default;
};
struct Type {
    std::string text;
    bool operator==(const Type&) const = default;
};
struct Texts {
    bool operator==(const Texts&) const = default;
};
struct Buttons {
    bool operator==(const Buttons&) const = default;
};
/// Reads the preference when `value` is empty, else writes it.
struct Pref {
    std::string key;
    std::optional<PrefValue> value;
    bool operator==(const Pref&) const = default;
};
struct State {
    bool operator==(const State&) const = default;
};
struct Autoplay {
    float seconds = 0;
    bool operator==(const Autoplay&) const = default;
};
struct Shot {
    std::string file;
    bool operator==(const Shot&) const = default;
};

using Command =
    std::variant<Wait, Until, Click, Key, Mouse, Pad, Touch, Type, Texts, Buttons, Pref, State, Autoplay, Shot>;

}  // namespace Wavebreak::Drive
