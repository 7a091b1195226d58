#include "kit/camera/BobbingCurves.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kIdleShare = 1.0f / 3, kRunShare = 1.5f, kCrouchShare = 0.5f;

/// Down, up and down again: value -a at 0, a at `middle`, -a at `end`, all flat.
Engine::Curve Swing(float a, float middle, float end) {
    return Engine::Curve({{0, -a, 0, 0}, {middle, a, 0, 0}, {end, -a, 0, 0}});
}

}  // namespace

BobbingCurves BobbingCurves::Build(float amplitude, float duration) {
    return {.idle = Swing(amplitude * kIdleShare, duration, 2 * duration),
            .walk = Swing(amplitude, duration / 2, duration),
            .run = Swing(amplitude * kRunShare, duration / 4, duration / 2),
            .crouch = Swing(amplitude * kCrouchShare, duration / 2, duration)};
}

float BobbingCurves::MiddleTime(const Engine::Curve& curve) {
    const auto& keys = curve.Keys();
    return keys.size() > 1 ? keys[1].time : 0;
}

}  // namespace Halvorn::Brask::Scripts
