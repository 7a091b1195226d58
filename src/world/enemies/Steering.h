#pragma once

#include "engine/math/Vector.h"
#include "platform/Namespace.h"

/// The obstacle steering that wave enemies and bosses share: seven short rays fanned across the body's forward
/// axis find what is in the way, and the body turns toward its target or away from what the rays met. Angles are
/// degrees, distances metres, times seconds.
namespace Wavebreak::Steering {

inline constexpr int kRayCount = 7;
/// The fan runs from -45 to +45 degrees about the world up axis, 15 apart.
inline constexpr float kFanStart = -45;
inline constexpr float kFanStep = 15;
inline constexpr float kRayLength = 2;
/// The noise spheres' layer, which the rays pass through.
inline constexpr int kSkippedLayer = 12;
/// Share of the way to the wanted heading turned per second; a frame turns at most the whole way.
inline constexpr float kTurnRate = 3;

/// The heading along `direction` with the vertical part of the turn removed.
Quat Heading(Vec3 direction);

/// One frame's turn from `rotation` toward facing along `direction`, flattened to the ground.
Quat TurnToward(const Quat& rotation, Vec3 direction, float deltaTime);

/// What the rays of one frame found.
struct RayReport {
    int hits = 0;
    Vec3 avoidance{0};  ///< The sum of the normals the rays met.
};

/// Casts the fan from `origin` around `forward`: each hit raises the saturating counter `activeRays` (0 to 7), each
/// miss lowers it.
RayReport CastFan(int& activeRays, Vec3 origin, Vec3 forward);

/// One frame of steering for a body at `position` facing `rotation`, toward `target`, with the rays raised by
/// `originRise` above the body's position. Returns the body's new rotation: turned around at once when the counter
/// is full (a dead end), else eased toward the target when the way there is clear or nothing was met, and toward
/// the forward axis plus the met normals otherwise. The caller then moves the body along its new forward axis.
Quat Steer(int& activeRays, Vec3 position, const Quat& rotation, Vec3 target, float originRise, float deltaTime);

}  // namespace Wavebreak::Steering
