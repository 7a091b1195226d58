#pragma once

#include <span>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/WorldState.h"

namespace Engine::Detail {

/// Which colliders a query reports.
struct QueryFilter {
    uint32_t layerMask = ~0u;
    QueryTriggers triggers = QueryTriggers::Hit;
    /// A simulation object the query never reports (a character's own capsule).
    const btCollisionObject* ignore = nullptr;

    bool Accepts(const ColliderBinding& collider) const;
    bool AcceptsObject(const btCollisionObject& object) const;
};

/// Gathers ray or sweep hits: the nearest only, or the nearest hit on each collider into `hits`, up to `capacity`.
class HitCollector {
public:
    /// Both lists are the caller's scratch space, emptied here.
    HitCollector(std::vector<RaycastHit>& hits, std::vector<const ColliderBinding*>& owners, size_t capacity)
        : hits(hits), owners(owners), capacity(capacity) {
        hits.clear();
        owners.clear();
    }

    /// Returns whether the hit was kept.
    bool Offer(const ColliderBinding& collider, const RaycastHit& hit);
    /// Nearest first.
    void Sort();

private:
    std::vector<RaycastHit>& hits;
    std::vector<const ColliderBinding*>& owners;
    size_t capacity;
};

/// Rays: `from` and `to` in world space, and the hit fraction scaled to metres by `length`.
struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    HitCollector* collector = nullptr;
    bool closestOnly = true;
    /// Only whether anything is met: the first hit kept ends the cast.
    bool anyHit = false;
    btVector3 from, to;
    Vec3 origin{0};
    float length = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

private:
    bool HoldsOrigin(const ColliderBinding& collider) const;
};

/// Shape sweeps; hits of colliders the shape overlaps at its start are left out.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    HitCollector* collector = nullptr;
    bool closestOnly = true;
    Vec3 origin{0};
    Vec3 direction{0};
    float length = 0;
    /// Hits whose normal does not face the motion are skipped (characters slide out of touching contacts).
    bool facingOnly = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
};

/// Colliders overlapping a query object, once each.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* query = nullptr;
    std::vector<ColliderBinding*>* found = nullptr;
    /// Also gathers the deepest push out of each contact (for characters): direction times depth.
    std::vector<Vec3>* pushes = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override;
};

/// The collider a ray or sweep result landed on, and the triangle for meshes (-1 otherwise).
ColliderBinding* HitCollider(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info,
                             int& triangle);
/// Fills the mesh fields of a hit on a mesh collider.
void DescribeTriangle(const ColliderBinding& collider, int triangle, RaycastHit& hit);

}  // namespace Engine::Detail
