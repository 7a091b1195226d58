#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/NearBroadphase.h"

namespace Engine {
class Collider;
class Rigidbody;
class Object;
}  // namespace Engine

namespace Engine::Detail {

struct BodyBinding;

/// How a collider sits in the simulation.
enum class BindKind {
    Static,     ///< Its own fixed object, moved only when code moves its transform.
    Child,      ///< A part of its body's compound shape.
    Attached,   ///< Its own object following a body: triggers and meshes of bodies.
    Character,  ///< A character capsule, moved by its sweeps.
};

/// Tags on simulation objects, in their user index, saying what their user pointer is.
inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;
/// A joint's constraint id while it is in the world; the world sets `kConstraintDetached` when it takes one out.
inline constexpr int kConstraintInWorld = 1;
inline constexpr int kConstraintDetached = 0;

/// A concave mesh's search tree, shared by every collider of the same mesh.
struct MeshShape {
    std::shared_ptr<const CollisionMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// The world's record of one collider.
struct ColliderBinding {
    Collider* collider = nullptr;
    /// Order of joining; pairs and events are ordered by it so that runs repeat.
    uint32_t id = 0;
    BindKind kind = BindKind::Static;
    BodyBinding* body = nullptr;
    bool linked = false;
    bool relink = true;
    bool shapeDirty = true;
    ShapeDesc desc;
    ScaledShape scaled;
    Vec3 builtScale{0};
    std::shared_ptr<MeshShape> mesh;
    std::unique_ptr<btCollisionShape> shape;
    /// Null for compound children.
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;
    uint64_t stamp = 0;
    int layer = 0;
    bool trigger = false;

    Object& Owner() const;
};

/// The world's record of one rigid body.
struct BodyBinding {
    Rigidbody* rigidbody = nullptr;
    uint32_t id = 0;
    bool linked = false;
    bool compoundDirty = true;
    bool settingsDirty = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderBinding*> children;
    std::vector<ColliderBinding*> attached;
    /// From the object's origin to the centre of mass, in the object's rotated frame, world units.
    Vec3 comOffset{0};
    uint64_t writtenStamp = 0;
    int layer = 0;
    // Settings as last given to the simulation.
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    uint32_t constraints = 0;
    bool detect = true;
    uint32_t excludeLayers = 0;
    // A pose asked for by MovePosition/MoveRotation, applied at the next step.
    Vec3 preVelocity{0};
    bool childMoved = false;
    bool movePosition = false;
    bool moveRotation = false;
    Vec3 targetPosition{0};
    Quat targetRotation{1, 0, 0, 0};

    Object& Owner() const;
    bool Dynamic() const { return !kinematic; }
};

/// What the pair filter and queries need to know of a simulation object.
struct ObjectInfo {
    ColliderBinding* collider = nullptr;  ///< Null for a body's compound.
    BodyBinding* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool moving = false;   ///< A body's, or a character's.
    bool dynamic = false;  ///< Pushed by contacts.
};
ObjectInfo Classify(const btCollisionObject& object);
/// The collider behind a contact or hit on `object`; `childIndex` picks a compound's part.
ColliderBinding* ResolveCollider(const btCollisionObject& object, int childIndex);

/// Decides which pairs of simulation objects get contacts.
struct PairFilter : btOverlapFilterCallback {
    const std::array<uint32_t, 32>* layerMasks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// Everything the world owns. Declared here so the physics sources share it; nothing outside them sees it.
struct WorldState {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    NearBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    std::array<uint32_t, 32> layerMasks;
    std::vector<std::unique_ptr<ColliderBinding>> colliders;
    std::vector<std::unique_ptr<BodyBinding>> bodies;
    std::map<const CollisionMesh*, std::weak_ptr<MeshShape>> meshes;
    ContactTracker contacts;
    // Reused by queries so that they allocate nothing once warm.
    std::vector<RaycastHit> hitScratch;
    std::vector<const ColliderBinding*> ownerScratch;
    std::vector<ColliderBinding*> overlapScratch;
    std::vector<Vec3> pushScratch;
    uint32_t nextId = 1;
    bool topologyDirty = true;
    bool refilterAll = false;
    uint64_t syncedFrame = ~uint64_t{0};
    /// A setter changed something since the last sync.
    bool pendingChanges = true;

    WorldState();
    ~WorldState();

    ColliderBinding& Join(Collider& collider);
    /// With `notify`, the collider's touching pairs end with exit callbacks.
    void Leave(Collider& collider, bool notify = true);
    BodyBinding& Join(Rigidbody& rigidbody);
    void Leave(Rigidbody& rigidbody);

    /// Brings the simulation up to the scene: joins, shapes, moved transforms and settings.
    void Sync();
    /// Once per frame for queries, unless something asked for more.
    void SyncForQuery();
    void Simulate(float seconds);
    void WriteBack();

    void Link(ColliderBinding& binding);
    void Unlink(ColliderBinding& binding);
    void AddObject(ColliderBinding& binding);
    void RemoveObject(btCollisionObject& object);
    void SyncCollider(ColliderBinding& binding);
    void PlaceOwnObject(ColliderBinding& binding);
    void BuildShape(ColliderBinding& binding);
    std::shared_ptr<MeshShape> SharedMesh(const std::shared_ptr<const CollisionMesh>& mesh);

    void LinkBody(BodyBinding& body);
    void UnlinkBody(BodyBinding& body);
    void SyncBody(BodyBinding& body);
    void RebuildCompound(BodyBinding& body);
    void ApplySettings(BodyBinding& body);
    void FollowTransform(BodyBinding& body);
    void ApplyDrag(BodyBinding& body, float seconds);
    void UpdateChildTransforms(BodyBinding& body);
    void CollectContacts();
    /// Wakes the bodies whose boxes meet the box from `low` to `high`.
    void WakeBodiesIn(const btVector3& low, const btVector3& high);

    /// Takes every joint off a body, or off all, before they go; their owners see them detached.
    void DetachConstraints(btRigidBody& body);
    void DetachAllConstraints();
    /// A body's record, or null outside a world.
    static BodyBinding* BindingOf(const Rigidbody& rigidbody);

    BodyBinding* FindBody(const Collider& collider) const;
    /// The body a linked collider moves with, without searching the scene; the search for others.
    static Rigidbody* BodyOf(const Collider& collider);
    void Refilter(btCollisionObject& object);
};

}  // namespace Engine::Detail
