/*
 * Turns a body toward a target while bending it away from obstacles, one frame at a time. Steer
 * casts the fan through CastFan, then picks a heading: straight back, at the target, or off the
 * obstacles. The caller owns the activeRays counter and must carry it from frame to frame, since
 * its level decides what counts as a dead end.
 */
#include "world/enemies/Steering.h"

#include <algorithm>
#include <array>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

namespace Wavebreak::Steering {

namespace {

// A frame of 0.02 seconds turns 0.06 of the way; without the cap, one longer than a third of a
// second would overshoot.
float TurnShare(float deltaTime) {
    return std::min(kTurnRate * deltaTime, 1.0f);
}

}  // namespace

Quat Heading(Vec3 direction) {
    Quat look = LookRotation(direction);
    // Dropping x and z leaves a turn about the up axis alone, which must then be brought back to
    // unit length.
    look.x = 0;
    look.z = 0;
    return Normalized(look);
}

Quat TurnToward(const Quat& rotation, Vec3 direction, float deltaTime) {
    direction.y = 0;
    // A purely vertical direction has no heading once flattened, so the body keeps its rotation.
    if (IsUnset(direction)) return rotation;
    return Nlerp(rotation, LookRotation(direction), TurnShare(deltaTime));
}

RayReport CastFan(int& activeRays, Vec3 origin, Vec3 forward) {
    RayReport report;
    std::array<Vec3, kRayCount> directions;
    for (int i = 0; i < kRayCount; ++i)
        directions[i] = Normalized(AngleAxis(kFanStart + kFanStep * static_cast<float>(i), kUp) * forward);
    std::array<RaycastHit, kRayCount> hits;
    const uint32_t met = Physics::RaycastFan(origin, directions, hits, kRayLength, ~Layers::Bit(kSkippedLayer));
    for (int i = 0; i < kRayCount; ++i) {
        if (met & (1u << i)) {
            ++report.hits;
            // Clamping happens ray by ray, so order matters near the ends: from 0, three misses
            // then four hits give 4, but four hits then three misses give 1.
            activeRays = std::min(activeRays + 1, kRayCount);
            report.avoidance += hits[i].normal;
        } else {
            activeRays = std::max(activeRays - 1, 0);
        }
    }
    return report;
}

Quat Steer(int& activeRays, Vec3 position, const Quat& rotation, Vec3 target, float originRise, float deltaTime) {
    const Vec3 origin = position + Vec3{0, originRise, 0};
    const Vec3 forward = rotation * kForward;
    const RayReport report = CastFan(activeRays, origin, forward);
    if (activeRays == kRayCount) return Heading(-forward);
    // Normals that cancel out also count as nothing met, and the line test toward the target is
    // then skipped.
    const bool nothingMet = IsUnset(report.avoidance);
    const Vec3 wanted = nothingMet || !Physics::Linecast(origin, target) ? Normalized(target - origin)
                                                                         : Normalized(forward + report.avoidance);
    return Nlerp(rotation, Heading(wanted), TurnShare(deltaTime));
}

}  // namespace Wavebreak::Steering
