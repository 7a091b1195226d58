#pragma once

#include <cstdint>

#include "engine/input/Controls.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

/// A finger on the screen. Positions are in pixels from the bottom left; `delta` is the motion since last frame.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
};

/// What the interface hears of the mouse and of fingers, as it happens. Positions are in pixels from the bottom left.
struct PointerSignal {
    static constexpr int kMouse = -1;
    enum class Phase : uint8_t { Down, Move, Up, Wheel };

    Phase phase = Phase::Move;
    /// A finger's id, or `kMouse`.
    int pointerId = kMouse;
    /// The mouse button of a press or release; `None` for fingers and moves.
    Key button = Key::None;
    Vec2 position{0, 0};
    /// The motion of a move, or the wheel's notches (positive y away from the user).
    Vec2 delta{0, 0};
};

/// One raw happening from a device, already in the engine's conventions (pixels from the bottom left, y up).
struct InputEvent {
    enum class Kind : uint8_t { Button, MouseMove, Wheel, PadAxis, PadPresence, Touch, Text, FocusLost };

    Kind kind = Kind::Button;
    Key key = Key::None;
    /// A button's or the pad's new state.
    bool down = false;
    /// A mouse move that knows where the pointer is; otherwise the position follows the motion.
    bool hasPosition = false;
    PadAxis axis = PadAxis::kCount;
    TouchPhase touchPhase = TouchPhase::Began;
    int touchId = 0;
    float value = 0;
    /// The motion of a mouse move, the wheel's notches, or a finger's position.
    Vec2 vector{0, 0};
    Vec2 position{0, 0};
    /// Typed text, as a range of the owner's text buffer.
    uint32_t textStart = 0;
    uint32_t textLength = 0;
};

}  // namespace Engine
