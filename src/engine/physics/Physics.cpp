/*
 * Runs ray, sweep and overlap queries against the current physics world. Each query fetches the
 * synced world state and hands it to one of three workers, for rays, moving shapes or resting
 * shapes. The workers leave their results in scratch buffers held by that state, and the public
 * functions copy out what the caller asked for. The next query reuses the buffers, so results must
 * be copied before another one starts, and two queries must not run on one world at the same time.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/QueryCallbacks.h"

namespace Engine::Physics {
namespace {

using Detail::WorldState;

/// A little beyond the farthest corner of everything in the world: longer rays only lose precision.
constexpr float kWorldMargin = 1;
/// The box held for a fan reaches this far past its rays, so that rounding at their ends leaves out no leaf.
constexpr float kFanSlack = 0.01f;
// One bit for each ray in the 32-bit mask that RaycastFan returns; directions past this count are
// not cast.
constexpr size_t kMostFanRays = 32;

// Syncs before handing out the state. A query that took the state straight from the world would
// skip this and could search outdated poses.
WorldState* QueryState() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return nullptr;
    world->State().SyncForQuery();
    return &world->State();
}

float UsefulLength(WorldState& state, Vec3 origin, float maxDistance) {
    btVector3 low, high;
    state.broadphase.getBroadphaseAabb(low, high);
    // Takes the farther side of the world's box on each axis. For a box from -10 to 10 and an
    // origin at (5, 0, 0) this gives (15, 10, 10), about 20.6 long, so an unlimited ray is cut to
    // about 21.6. An infinite length would leave the cast without a usable end point.
    Vec3 reach = glm::max(glm::abs(Detail::FromBt(low) - origin), glm::abs(Detail::FromBt(high) - origin));
    return std::min(maxDistance, Length(reach) + kWorldMargin);
}

/// Casts into the state's hit scratch; returns how many hits it holds. A cast that asks only `whether` stops at the
/// first hit it keeps, which need not be the nearest.
size_t CastRay(WorldState& state, Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
               QueryTriggers triggers, size_t capacity, bool whether = false) {
    Vec3 unit = Normalized(direction);
    Detail::HitCollector collector(state.hitScratch, state.ownerScratch, capacity);
    // Written as a negated comparison so that a NaN distance is turned away along with zero and
    // negative ones.
    if (IsUnset(unit) || !(maxDistance > 0) || capacity == 0) return 0;
    Detail::RayCallback callback;
    callback.filter = {layerMask, triggers};
    callback.collector = &collector;
    // Room for a single hit means that only the nearest is wanted. RaycastNonAlloc with a span of
    // one element takes this path too.
    callback.closestOnly = capacity == 1;
    callback.anyHit = whether;
    callback.origin = origin;
    // Bullet measures hits as fractions of the way from `from` to `to`, so this length and the end
    // point below must come from the same value. A hit at 0.25 of a 20 m ray lies 5 m away.
    callback.length = UsefulLength(state, origin, maxDistance);
    callback.from = Detail::ToBt(origin);
    callback.to = Detail::ToBt(origin + unit * callback.length);
    // Triangles met from behind are skipped, so a ray starting beneath a terrain mesh passes up
    // through it.
    callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    state.world.rayTest(callback.from, callback.to, callback);
    // Bullet does not promise to report hits in order of distance, so they are put in order once
    // the cast is over.
    collector.Sort();
    return state.hitScratch.size();
}

// Follows the steps of CastRay with a solid shape in place of a ray. `origin` is the shape's
// centre and `maxDistance` limits the travel of that centre, so the surface reaches farther by the
// shape's own size. The rotation is the same at both ends: the shape slides without turning.
size_t Sweep(WorldState& state, const btConvexShape& shape, Vec3 origin, const Quat& rotation, Vec3 direction,
             float maxDistance, uint32_t layerMask, QueryTriggers triggers, size_t capacity) {
    Vec3 unit = Normalized(direction);
    Detail::HitCollector collector(state.hitScratch, state.ownerScratch, capacity);
    if (IsUnset(unit) || !(maxDistance > 0) || capacity == 0) return 0;
    Detail::SweepCallback callback;
    callback.filter = {layerMask, triggers};
    callback.collector = &collector;
    callback.closestOnly = capacity == 1;
    callback.origin = origin;
    callback.direction = unit;
    callback.length = UsefulLength(state, origin, maxDistance);
    btTransform from = Detail::ToBt(origin, rotation);
    btTransform to = Detail::ToBt(origin + unit * callback.length, rotation);
    state.world.convexSweepTest(&shape, from, to, callback);
    collector.Sort();
    return state.hitScratch.size();
}

size_t Overlap(WorldState& state, btCollisionShape& shape, Vec3 center, const Quat& rotation, uint32_t layerMask,
               QueryTriggers triggers) {
    state.overlapScratch.clear();
    // The probe is never added to the world; contactTest accepts a free object. It only borrows
    // the caller's shape, which has to outlive this call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(Detail::ToBt(center, rotation));
    Detail::OverlapCallback callback;
    callback.filter = {layerMask, triggers};
    callback.query = &probe;
    callback.found = &state.overlapScratch;
    state.world.contactTest(&probe, callback);
    auto& found = state.overlapScratch;
    // Nearest first by the distance from the centre to each collider; an insertion sort allocates nothing.
    auto distance = [center](const Detail::ColliderBinding* c) {
        // A collider around the centre measures zero. A mesh does so wherever its bounding box
        // holds the centre, even if its triangles are some way off.
        return SqrLength(c->collider->ClosestPoint(center) - center);
    };
    // Only a strictly nearer collider moves forward, so ties stay in the order they were found.
    // Squared distances 9, 4, 1 become 4, 9, 1 and then 1, 4, 9. Each comparison works out both
    // distances again, which suits short lists.
    for (size_t i = 1; i < found.size(); ++i)
        for (size_t j = i; j > 0 && distance(found[j]) < distance(found[j - 1]); --j) std::swap(found[j], found[j - 1]);
    return found.size();
}

// Callers pass the worker's call as `count`, so the scratch is filled before this body reads it.
// The count must not exceed the number of hits held there.
std::vector<RaycastHit> CopyHits(WorldState& state, size_t count) {
    return {state.hitScratch.begin(), state.hitScratch.begin() + long(count)};
}

std::vector<Collider*> CopyColliders(WorldState& state, size_t count) {
    std::vector<Collider*> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) out.push_back(state.overlapScratch[i]->collider);
    return out;
}

// Builds an upright Bullet capsule and the rotation that lays it along a to b. Bullet takes the
// distance between the cap centres as the height, so `length` goes in unchanged: points 1 m apart
// with radius 0.5 make a capsule 2 m from end to end. The shape is centred on its origin, so
// callers place it at the midpoint.
btCapsuleShape CapsuleBetween(Vec3 a, Vec3 b, float radius, Quat& rotation) {
    Vec3 axis = b - a;
    float length = Length(axis);
    // Two equal points give no direction to turn to; the capsule is then a ball and needs no
    // rotation.
    rotation = length > 0 ? FromToRotation(kUp, axis / length) : kIdentity;
    return btCapsuleShape(radius, length);
}

}  // namespace

bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
             QueryTriggers triggers) {
    WorldState* state = QueryState();
    // `hit` is written only on success, so a miss leaves the caller's value as it was.
    if (!state || CastRay(*state, origin, direction, maxDistance, layerMask, triggers, 1) == 0) return false;
    hit = state->hitScratch[0];
    return true;
}

bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    WorldState* state = QueryState();
    // Only a yes or no is needed, so the cast may end at the first hit it keeps.
    return state && CastRay(*state, origin, direction, maxDistance, layerMask, triggers, 1, true) > 0;
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

uint32_t RaycastFan(Vec3 origin, std::span<const Vec3> directions, std::span<RaycastHit> hits, float maxDistance,
                    uint32_t layerMask, QueryTriggers triggers) {
    WorldState* state = QueryState();
    // The smallest of the three sizes, so the loop stays within both spans and the bits of the
    // mask.
    const size_t count = std::min({directions.size(), hits.size(), kMostFanRays});
    // A fan needs a finite limit: kNoLimit or NaN returns an empty mask before anything is held.
    if (!state || !(maxDistance < kNoLimit)) return 0;
    // No ray can end farther than this from the origin, whatever its direction, so one cube covers
    // the whole fan. A useful length of 5 m gives a cube reaching 5.01 m to each side.
    const float reach = UsefulLength(*state, origin, maxDistance) + kFanSlack;
    const btVector3 centre = Detail::ToBt(origin), corner(reach, reach, reach);
    // Hold and Release must stay paired, so the loop between them skips a miss with `continue` and
    // never returns.
    state->broadphase.Hold(centre - corner, centre + corner);
    uint32_t met = 0;
    for (size_t i = 0; i < count; ++i) {
        if (CastRay(*state, origin, directions[i], maxDistance, layerMask, triggers, 1) == 0) continue;
        hits[i] = state->hitScratch[0];
        // Bit i belongs to directions[i]. If rays 0 and 2 hit, the mask is 5 and hits[1] keeps its
        // old value, so callers must test the bit before reading an entry.
        met |= 1u << i;
    }
    state->broadphase.Release();
    return met;
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                   QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return {};
    // SIZE_MAX sets no practical limit and, not being 1, keeps the cast from settling for the
    // nearest hit.
    return CopyHits(*state, CastRay(*state, origin, direction, maxDistance, layerMask, triggers, SIZE_MAX));
}

int RaycastNonAlloc(Vec3 origin, Vec3 direction, std::span<RaycastHit> results, float maxDistance, uint32_t layerMask,
                    QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return 0;
    // The span's size becomes the capacity, which keeps the copy below within the span. An empty
    // span casts nothing and returns 0.
    size_t count = CastRay(*state, origin, direction, maxDistance, layerMask, triggers, results.size());
    std::copy_n(state->hitScratch.begin(), count, results.begin());
    return int(count);
}

bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask, QueryTriggers triggers) {
    // The direction may have any length because CastRay normalises it; the distance is what ends
    // the ray at `end`. Equal points give a distance of zero and so no hit.
    return Raycast(start, end - start, hit, Distance(start, end), layerMask, triggers);
}

bool Linecast(Vec3 start, Vec3 end, uint32_t layerMask, QueryTriggers triggers) {
    return Raycast(start, end - start, Distance(start, end), layerMask, triggers);
}

bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return false;
    btSphereShape sphere(radius);
    if (Sweep(*state, sphere, origin, kIdentity, direction, maxDistance, layerMask, triggers, 1) == 0) return false;
    hit = state->hitScratch[0];
    return true;
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t layerMask,
                                      QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return {};
    btSphereShape sphere(radius);
    return CopyHits(*state,
                    Sweep(*state, sphere, origin, kIdentity, direction, maxDistance, layerMask, triggers, SIZE_MAX));
}

bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                 uint32_t layerMask, QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return false;
    Quat rotation;
    btCapsuleShape capsule = CapsuleBetween(point1, point2, radius, rotation);
    Vec3 middle = (point1 + point2) * 0.5f;
    if (Sweep(*state, capsule, middle, rotation, direction, maxDistance, layerMask, triggers, 1) == 0) return false;
    hit = state->hitScratch[0];
    return true;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return {};
    btSphereShape sphere(radius);
    return CopyColliders(*state, Overlap(*state, sphere, center, kIdentity, layerMask, triggers));
}

int OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Collider*> results, uint32_t layerMask,
                          QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return 0;
    btSphereShape sphere(radius);
    // Overlap gathers and sorts everything before the cut, so a short span receives the nearest
    // colliders. With 5 found and room for 3, the three nearest are written and 3 is returned.
    size_t count = std::min(results.size(), Overlap(*state, sphere, center, kIdentity, layerMask, triggers));
    for (size_t i = 0; i < count; ++i) results[i] = state->overlapScratch[i]->collider;
    return int(count);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, const Quat& orientation, uint32_t layerMask,
                                  QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return {};
    // The absolute value lets callers pass half extents with negative signs, as a mirrored scale
    // would produce.
    btBoxShape box(Detail::ToBt(glm::abs(halfExtents)));
    box.setMargin(0);
    return CopyColliders(*state, Overlap(*state, box, center, orientation, layerMask, triggers));
}

std::vector<Collider*> OverlapCapsule(Vec3 point0, Vec3 point1, float radius, uint32_t layerMask,
                                      QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return {};
    Quat rotation;
    btCapsuleShape capsule = CapsuleBetween(point0, point1, radius, rotation);
    Vec3 middle = (point0 + point1) * 0.5f;
    return CopyColliders(*state, Overlap(*state, capsule, middle, rotation, layerMask, triggers));
}

bool CheckSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) {
    WorldState* state = QueryState();
    if (!state) return false;
    btSphereShape sphere(radius);
    // Uses the full overlap, so every touching collider is gathered and sorted even though only
    // the count matters.
    return Overlap(*state, sphere, center, kIdentity, layerMask, triggers) > 0;
}

void SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace Engine::Physics

namespace Engine {

// Looks the collider up again at each call and gives null when there is none, so callers should
// test the result.
Object* RaycastHit::GetObject() const {
    Collider* target = collider.Get();
    return target ? &target->Owner() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    Collider* target = collider.Get();
    return target ? &target->GetTransform() : nullptr;
}

}  // namespace Engine
