/*
 * Measures speed from the change of position between frames, smooths it and passes it to the
 * animator.
 */
#include "world/enemies/EnemyGait.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace Wavebreak {

void EnemyGait::OnStart() {
    last = GetTransform().Position();
}

void EnemyGait::OnLateUpdate() {
    const float step = Time::DeltaTime();
    if (step <= 0) return;
    const Vec3 now = GetTransform().Position();
    // Height is left out, so falling or being thrown up does not count as walking.
    const Vec3 moved{now.x - last.x, 0, now.z - last.z};
    last = now;
    // At 12 per second, a 0.02 s frame closes 24% of the gap; the cap of 1 stops long frames from
    // overshooting.
    speed += (Length(moved) / step - speed) * std::min(responsiveness * step, 1.0f);
    Animator* animator = Get<Animator>();
    if (!animator) return;
    animator->SetFloat("Speed", speed);
    animator->SetFloat("WalkStride", speed / walkSpeed);
    animator->SetFloat("RunStride", speed / runSpeed);
}

}  // namespace Wavebreak
