/*
 * Filters and collects the results of Bullet's ray, sweep and overlap queries. Bullet first asks
 * needsCollision about an object, then passes its hits to addSingleResult, which finds the
 * collider, filters again and builds the hit. Rays and sweeps offer hits to a HitCollector, and
 * the fraction they return tells Bullet how much of the cast is still of interest. The second
 * filtering is needed because a body passes the first as a whole, while its child colliders may
 * differ in layer and trigger flag.
 */
#include "engine/physics/internal/QueryCallbacks.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/CapsuleGap.h"
#include "engine/physics/internal/Convert.h"
#include "engine/scene/Layers.h"

namespace Engine::Detail {
namespace {

/// A compound reports its part as the triangle of a partless hit.
constexpr int kNoPart = -1;

// Weights of a, b and c at p, from a two by two system solved with dot products. For a = (0, 0,
// 0), b = (1, 0, 0), c = (0, 1, 0) and p = (0.25, 0.5, 0), v is 0.25 and w is 0.5, giving (0.25,
// 0.25, 0.5).
Vec3 Barycentric(Vec3 a, Vec3 b, Vec3 c, Vec3 p) {
    Vec3 ab = b - a, ac = c - a, ap = p - a;
    float d00 = Dot(ab, ab), d01 = Dot(ab, ac), d11 = Dot(ac, ac);
    float d20 = Dot(ap, ab), d21 = Dot(ap, ac);
    float denominator = d00 * d11 - d01 * d01;
    // A triangle with no area would divide by zero, so the whole weight goes to its first corner.
    if (denominator == 0) return {1, 0, 0};
    float v = (d11 * d20 - d01 * d21) / denominator;
    float w = (d00 * d21 - d01 * d20) / denominator;
    return {1 - v - w, v, w};
}

bool ObjectPasses(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    return filter.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

}  // namespace

bool QueryFilter::Accepts(const ColliderBinding& collider) const {
    if (!(layerMask & Layers::Bit(collider.Owner().layer))) return false;
    return !(collider.trigger && triggers == QueryTriggers::Ignore);
}

bool QueryFilter::AcceptsObject(const btCollisionObject& object) const {
    if (&object == ignore) return false;
    if (object.getUserIndex() == kColliderTag) return Accepts(*static_cast<ColliderBinding*>(object.getUserPointer()));
    if (object.getUserIndex() != kBodyTag) return false;
    // A body with children passes whatever their layers are; callers must still check the child
    // that was hit.
    return !static_cast<BodyBinding*>(object.getUserPointer())->children.empty();
}

// Keeps one hit per collider, replaced only by a nearer one. When full, a new collider must beat
// the farthest hit: with capacity 2 and distances 3 and 8, a hit at 5 replaces the 8 and one at 9
// is refused.
bool HitCollector::Offer(const ColliderBinding& collider, const RaycastHit& hit) {
    for (size_t i = 0; i < owners.size(); ++i) {
        if (owners[i] != &collider) continue;
        if (hit.distance >= hits[i].distance) return false;
        hits[i] = hit;
        return true;
    }
    if (hits.size() < capacity) {
        hits.push_back(hit);
        owners.push_back(&collider);
        return true;
    }
    auto farthest = std::max_element(hits.begin(), hits.end(),
                                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // The list is empty here only when the capacity is 0, and then nothing is kept.
    if (farthest == hits.end() || farthest->distance <= hit.distance) return false;
    size_t index = size_t(farthest - hits.begin());
    hits[index] = hit;
    owners[index] = &collider;
    return true;
}

void HitCollector::Sort() {
    // Few hits: an insertion sort keeps equal distances in the order found and allocates nothing.
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) {
            std::swap(hits[j], hits[j - 1]);
            // Entry i of owners belongs to entry i of hits, so both lists move together.
            std::swap(owners[j], owners[j - 1]);
        }
}

ColliderBinding* HitCollider(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info,
                             int& triangle) {
    triangle = -1;
    if (object.getUserIndex() == kBodyTag) {
        // For a body the index names a child, not a triangle; without one, part is -1 and
        // ResolveCollider finds no collider.
        int part = info && info->m_shapePart == kNoPart ? info->m_triangleIndex : -1;
        return ResolveCollider(object, part);
    }
    ColliderBinding* collider = ResolveCollider(object, -1);
    if (collider && info && collider->desc.kind == ShapeKind::Mesh) triangle = info->m_triangleIndex;
    return collider;
}

void DescribeTriangle(const ColliderBinding& collider, int triangle, RaycastHit& hit) {
    const CollisionMesh* mesh = collider.desc.mesh.get();
    if (!mesh || triangle < 0 || size_t(triangle) >= mesh->TriangleCount()) return;
    hit.triangleIndex = triangle;
    const Transform& transform = collider.collider->GetTransform();
    // Undoes position, rotation and scale to reach the mesh's own space. Without rotation, at
    // position (10, 0, 0) and scale 2, a hit at (14, 0, 0) becomes (2, 0, 0).
    Vec3 local = glm::inverse(transform.Rotation()) * (hit.point - transform.Position()) / collider.builtScale;
    // Three indices per triangle, so triangle 4 starts at index 12.
    const uint32_t* corner = &mesh->indices[size_t(triangle) * 3];
    hit.barycentricCoordinate =
        Barycentric(mesh->positions[corner[0]], mesh->positions[corner[1]], mesh->positions[corner[2]], local);
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    if (!ObjectPasses(filter, proxy)) return false;
    // A collider around the ray's start is never reported, so an object made only of such (a character's own
    // capsule, for rays cast from inside it) is passed over before its costly shape test; so is a crowd's capsule
    // that the ray clearly passes by.
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (PassesWideOfCapsules(object, from, to)) return false;
    if (object.getUserIndex() == kColliderTag)
        return !HoldsOrigin(*static_cast<ColliderBinding*>(object.getUserPointer()));
    const auto& children = static_cast<const BodyBinding*>(object.getUserPointer())->children;
    // One child that can be reported is enough to test the whole body; addSingleResult drops hits
    // on the others.
    return std::any_of(children.begin(), children.end(),
                       [this](const ColliderBinding* child) { return filter.Accepts(*child) && !HoldsOrigin(*child); });
}

bool RayCallback::HoldsOrigin(const ColliderBinding& collider) const {
    return collider.collider && collider.collider->Contains(origin);
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_collisionObject;
    int triangle = -1;
    ColliderBinding* collider = HitCollider(object, result.m_localShapeInfo, triangle);
    // Returning the fraction unchanged drops the hit without shortening the ray, so colliders
    // behind it are still found.
    if (!collider || !filter.Accepts(*collider) || HoldsOrigin(*collider)) return m_closestHitFraction;
    RaycastHit hit;
    hit.point = FromBt(from.lerp(to, result.m_hitFraction));
    btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hit.normal = Normalized(FromBt(normal));
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 20 metre ray is 5 metres.
    hit.distance = result.m_hitFraction * length;
    hit.collider = collider->collider;
    hit.rigidbody = collider->body ? collider->body->rigidbody : nullptr;
    if (triangle >= 0) DescribeTriangle(*collider, triangle, hit);
    if (!collector->Offer(*collider, hit)) return m_closestHitFraction;
    // Bullet's hasHit tests this pointer, so it is set only for hits that were kept.
    m_collisionObject = &object;
    // A fraction of 0 tells the world that no later object can come nearer, so it tests no more of them.
    if (anyHit)
        m_closestHitFraction = 0;
    else if (closestOnly)
        m_closestHitFraction = result.m_hitFraction;
    // When neither flag is set the fraction stays as it was, and farther colliders go on being
    // reported.
    return m_closestHitFraction;
}

bool SweepCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return ObjectPasses(filter, proxy);
}

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_hitCollisionObject;
    int triangle = -1;
    ColliderBinding* collider = HitCollider(object, result.m_localShapeInfo, triangle);
    // A fraction of 0 means the shape already touched or overlapped this collider at its start.
    if (!collider || !filter.Accepts(*collider) || result.m_hitFraction <= 0) return m_closestHitFraction;
    btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.normal = Normalized(FromBt(normal));
    // Moving along (0, -1, 0), a floor with normal (0, 1, 0) gives -1 and is kept, while a wall
    // with normal (1, 0, 0) gives 0 and is skipped.
    if (facingOnly && Dot(hit.normal, direction) >= 0) return m_closestHitFraction;
    // Needs no transform: despite its name, Bullet gives this point in world space for sweeps.
    hit.point = FromBt(result.m_hitPointLocal);
    hit.distance = result.m_hitFraction * length;
    hit.collider = collider->collider;
    hit.rigidbody = collider->body ? collider->body->rigidbody : nullptr;
    if (triangle >= 0) DescribeTriangle(*collider, triangle, hit);
    if (!collector->Offer(*collider, hit)) return m_closestHitFraction;
    if (closestOnly) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return ObjectPasses(filter, proxy);
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                                          int firstIndex, const btCollisionObjectWrapper* second, int,
                                          int secondIndex) {
    // A positive distance is a gap, so the shapes do not overlap at this point.
    if (point.getDistance() > 0) return 0;
    // Bullet may pass the query object on either side, so the other object and its child index are
    // picked to match.
    bool queryFirst = first->getCollisionObject() == query;
    const btCollisionObject& other = *(queryFirst ? second : first)->getCollisionObject();
    ColliderBinding* collider = ResolveCollider(other, queryFirst ? secondIndex : firstIndex);
    if (!collider || !filter.Accepts(*collider)) return 0;
    if (pushes) {
        // The normal points from the second object toward the first; the query object is pushed along it.
        Vec3 normal = FromBt(point.m_normalWorldOnB) * (queryFirst ? 1.0f : -1.0f);
        // The distance is negative in an overlap: -0.2 with normal (0, 1, 0) and the query first
        // gives a push of (0, 0.2, 0).
        pushes->push_back(normal * -point.getDistance());
    }
    // A collider can bring several contact points. It is listed once, while pushes gets an entry
    // per point, so the two lists do not run in parallel.
    if (std::find(found->begin(), found->end(), collider) == found->end()) found->push_back(collider);
    return 0;
}

}  // namespace Engine::Detail
