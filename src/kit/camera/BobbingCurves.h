#pragma once

#include "engine/math/Curve.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// The four head-bobbing sways of the first-person camera, each three flat keys of time (seconds) to degrees:
/// idle swings a third of the amplitude over two durations, walking the whole amplitude over one, running one and
/// a half times it over half a duration, crouching half of it over one.
struct BobbingCurves {
    Engine::Curve idle, walk, run, crouch;

    static BobbingCurves Build(float amplitude, float duration);
    /// The time of a curve's middle key, where a new curve may take over; 0 for a curve without keys.
    static float MiddleTime(const Engine::Curve& curve);
};

}  // namespace Halvorn::Brask::Scripts
