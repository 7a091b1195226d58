/*
 * Drives small interface animations frame by frame from unscaled time. Spin turns the object's
 * transform, while the others write the swell or opacity of its UiRect and do nothing visible
 * without one.
 */
#include "content/theme/Motion.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace Wavebreak {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

void Spin::OnUpdate() {
    // Subtracts because a positive rotation runs anticlockwise; the wrap keeps the angle small
    // enough to stay precise.
    angle = std::fmod(angle - degreesPerSecond * Time::UnscaledDeltaTime(), kFullTurn);
    Owner().transform.SetLocalRotation(Euler(0, 0, angle));
}

void Pulse::OnUpdate() {
    seconds += Time::UnscaledDeltaTime();
    const float phase = 2 * std::numbers::pi_v<float> * cyclesPerSecond * seconds;
    // The cosine term runs from 0 to 2 and is halved, so an amount of 0.05 swells between 1 and
    // 1.05, starting at 1.
    if (UiRect* area = Get<UiRect>()) area->swell = 1 + amount * 0.5f * (1 - std::cos(phase));
}

void PopIn::OnEnable() {
    seconds = 0;
    if (UiRect* area = Get<UiRect>()) area->swell = kStartSwell;
}

void PopIn::OnUpdate() {
    if (seconds >= kSeconds) return;
    seconds = std::min(seconds + Time::UnscaledDeltaTime(), kSeconds);
    const float t = seconds / kSeconds;
    // Eases out with a small overshoot, as a panel landing.
    const float overshoot = 1.7f;
    // Gives 0 at t = 0 and exactly 1 at t = 1, peaking near 1.1 at about t = 0.58, where the swell
    // is about 1.014.
    const float eased = 1 + (overshoot + 1) * std::pow(t - 1, 3.0f) + overshoot * std::pow(t - 1, 2.0f);
    if (UiRect* area = Get<UiRect>()) area->swell = kStartSwell + (1 - kStartSwell) * eased;
}

void FadeIn::OnEnable() {
    seconds = 0;
    if (UiRect* area = Get<UiRect>()) area->opacity = kStartOpacity;
}

void FadeIn::OnUpdate() {
    if (seconds >= kSeconds) return;
    seconds = std::min(seconds + Time::UnscaledDeltaTime(), kSeconds);
    if (UiRect* area = Get<UiRect>()) area->opacity = kStartOpacity + (1 - kStartOpacity) * seconds / kSeconds;
}

}  // namespace Wavebreak
