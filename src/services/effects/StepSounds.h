#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Loops the footstep source on its own object while movement input is held, and stops it the frame it is let go.
class StepSounds : public Copyable<StepSounds> {
public:
    /// The movement input as two axes in [-1, 1]: the arrow keys or W, A, S and D, and the left stick.
    static Vec2 MovementAxes();

private:
    void OnUpdate() override;
};

}  // namespace Wavebreak
