#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Queries against the current `PhysicsWorld`; without one they find nothing.
/// All take a layer mask (casts default to every layer but 2, overlaps to every layer) and report triggers unless
/// told not to. A cast that starts
/// inside a collider does not hit that collider, and a shape cast ignores what it overlaps at its start. Hits come
/// nearest first. Directions need not be unit length; a zero direction finds nothing. Transforms moved by code are
/// seen by queries from the next frame, or at once after `SyncTransforms`.
namespace Physics {

inline constexpr float kNoLimit = kInfinity;

/// The nearest hit. The forms without a hit only say whether anything is met, and stop at the first thing met.
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kNoLimit,
             uint32_t layerMask = Layers::kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::Hit);
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit, uint32_t layerMask = Layers::kDefaultQueryMask,
             QueryTriggers triggers = QueryTriggers::Hit);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kNoLimit,
             uint32_t layerMask = Layers::kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::Hit);
/// As a nearest-hit `Raycast` along each direction from one origin, at most `maxDistance` (finite) long, with one
/// search of the world for what lies within that reach. `hits` has an entry per direction, written where a ray met
/// something; bit i of the result is set when ray i did. At most 32 directions.
uint32_t RaycastFan(Vec3 origin, std::span<const Vec3> directions, std::span<RaycastHit> hits, float maxDistance,
                    uint32_t layerMask = Layers::kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::Hit);
/// Every collider along the ray once, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                   uint32_t layerMask = Layers::kDefaultQueryMask,
                                   QueryTriggers triggers = QueryTriggers::Hit);
/// As `RaycastAll` into a caller's buffer: the nearest hits that fit, and their count. Allocates nothing.
int RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> results, float maxDistance = kNoLimit,
                    uint32_t layerMask = Layers::kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::Hit);
/// A ray from `start` that stops at `end`.
bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask = Layers::kDefaultQueryMask,
              QueryTriggers triggers = QueryTriggers::Hit);
bool Linecast(Vec3 start, Vec3 end, uint32_t layerMask = Layers::kDefaultQueryMask,
              QueryTriggers triggers = QueryTriggers::Hit);

/// A ball of `radius` swept from `origin`; the hit's distance is how far its centre travelled.
bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kNoLimit,
                uint32_t layerMask = Layers::kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::Hit);
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = kNoLimit,
                                      uint32_t layerMask = Layers::kDefaultQueryMask,
                                      QueryTriggers triggers = QueryTriggers::Hit);
/// A capsule between the centres of its caps, `point1` and `point2`, swept along `direction`.
bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kNoLimit,
                 uint32_t layerMask = Layers::kDefaultQueryMask, QueryTriggers triggers = QueryTriggers::Hit);

/// Every collider touching or inside the volume, once each, nearest first by closest point.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = Layers::kEverything,
                                     QueryTriggers triggers = QueryTriggers::Hit);
int OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Collider*> results,
                          uint32_t layerMask = Layers::kEverything, QueryTriggers triggers = QueryTriggers::Hit);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, const Quat& orientation = kIdentity,
                                  uint32_t layerMask = Layers::kEverything,
                                  QueryTriggers triggers = QueryTriggers::Hit);
std::vector<Collider*> OverlapCapsule(Vec3 point0, Vec3 point1, float radius, uint32_t layerMask = Layers::kEverything,
                                      QueryTriggers triggers = QueryTriggers::Hit);
bool CheckSphere(Vec3 center, float radius, uint32_t layerMask = Layers::kDefaultQueryMask,
                 QueryTriggers triggers = QueryTriggers::Hit);

/// Brings every collider to its transform's current pose now, rather than at the next frame or step.
void SyncTransforms();

}  // namespace Physics
}  // namespace Engine
