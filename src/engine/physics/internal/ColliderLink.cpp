/*
 * Keeps each collider's simulation shape and object in step with its transform, layer and
 * description. SyncCollider is the repeated entry: it does the cheapest update that suffices, and
 * goes back through Link when the shape or the binding's role has to change. Link first undoes the
 * old state with Unlink, then picks a kind, builds the shape and either hands it to the body's
 * compound or gives it a collision object of its own. Bodies hold plain pointers to their
 * bindings, so a binding must be unlinked before it goes away. Mesh trees are shared between
 * colliders through a cache of weak pointers.
 */
#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/WorldState.h"

// How colliders become simulation objects: shapes, poses, and joining or leaving the broadphase.
namespace Engine::Detail {
namespace {

/// Box corners are rounded by this margin at most, in metres; small boxes get less.
constexpr float kBoxMargin = 0.04f;

// Gives null for a mesh, whose shape BuildShape makes from the shared tree instead.
std::unique_ptr<btCollisionShape> MakePrimitive(const ScaledShape& scaled) {
    switch (scaled.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(scaled.halfExtents));
            float smallest = std::min({scaled.halfExtents.x, scaled.halfExtents.y, scaled.halfExtents.z});
            // A box with a smallest half extent of 0.02 gets a margin of 0.01; from 0.08 upward
            // the cap of 0.04 applies.
            box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
            return box;
        }
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(scaled.radius);
        case ShapeKind::Capsule:
            switch (scaled.axis) {
                case Axis::X: return std::make_unique<btCapsuleShapeX>(scaled.radius, scaled.segment);
                case Axis::Y: return std::make_unique<btCapsuleShape>(scaled.radius, scaled.segment);
                case Axis::Z: return std::make_unique<btCapsuleShapeZ>(scaled.radius, scaled.segment);
            }
            break;
        case ShapeKind::Mesh: break;
    }
    return nullptr;
}

}  // namespace

void WorldState::AddObject(ColliderBinding& binding) {
    world.addCollisionObject(binding.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    world.updateSingleAabb(binding.object.get());
}

void WorldState::RemoveObject(btCollisionObject& object) {
    world.removeCollisionObject(&object);
}

// Returns the one unscaled tree for a mesh, building it on first use, or null when there are no
// triangles or vertices. The cache does not keep a tree alive: once the last user lets go, lock()
// fails and the tree is built anew.
std::shared_ptr<MeshShape> WorldState::SharedMesh(const std::shared_ptr<const CollisionMesh>& mesh) {
    if (!mesh || mesh->TriangleCount() == 0 || mesh->positions.empty()) return nullptr;
    if (auto found = meshes[mesh.get()].lock()) return found;
    auto shape = std::make_shared<MeshShape>();
    shape->mesh = mesh;
    btIndexedMesh part;
    part.m_numTriangles = int(mesh->TriangleCount());
    // Bullet reads the index and vertex arrays in place, so the mesh must outlive the tree and its
    // arrays must not be resized meanwhile.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = int(mesh->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    shape->triangles = std::make_unique<btTriangleIndexVertexArray>();
    shape->triangles->addIndexedMesh(part, PHY_INTEGER);
    // The tree is built from the triangles inside this constructor, so the part has to be added
    // before it.
    shape->tree = std::make_unique<btBvhTriangleMeshShape>(shape->triangles.get(), true);
    meshes[mesh.get()] = shape;
    return shape;
}

// Records the description and scale the shape was made from, which SyncCollider later compares to
// notice a change. The shape may end up null, for instance for a mesh without triangles.
void WorldState::BuildShape(ColliderBinding& binding) {
    Vec3 scale = binding.collider->GetTransform().LossyScale();
    binding.desc = binding.collider->Describe();
    binding.scaled = ScaleShape(binding.desc, scale);
    binding.builtScale = scale;
    binding.shapeDirty = false;
    if (binding.desc.kind == ShapeKind::Mesh) {
        binding.mesh = SharedMesh(binding.desc.mesh);
        binding.shape.reset();
        if (binding.mesh)
            binding.shape = std::make_unique<btScaledBvhTriangleMeshShape>(binding.mesh->tree.get(), ToBt(scale));
        // Swept after binding.mesh is replaced, so that a tree this binding was the last to use is
        // dropped from the cache too.
        std::erase_if(meshes, [](const auto& entry) { return entry.second.expired(); });
        return;
    }
    binding.shape = MakePrimitive(binding.scaled);
}

// Moves a binding's own object to its collider's pose. The object must exist and have its shape
// set; only a linked one is also updated in the broadphase.
void WorldState::PlaceOwnObject(ColliderBinding& binding) {
    const Transform& transform = binding.collider->GetTransform();
    Quat rotation = transform.Rotation();
    // The centre offset turns with the transform even for a character, since its rotation is
    // replaced only afterwards.
    Vec3 position = transform.Position() + rotation * binding.scaled.center;
    // A character stays upright whatever its object's turn.
    if (binding.kind == BindKind::Character) rotation = kIdentity;
    btCollisionObject& object = *binding.object;
    btVector3 oldLow, oldHigh;
    // The old bounds must be read before the transform is overwritten.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), oldLow, oldHigh);
    object.setWorldTransform(ToBt(position, rotation));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    if (!binding.linked) return;
    world.updateSingleAabb(&object);
    if (binding.kind == BindKind::Static) {
        btVector3 low, high;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
        // Bodies that rested where the collider was need waking as much as those it now meets. A
        // move from x 0..1 to x 5..6 wakes the whole span 0..6.
        low.setMin(oldLow);
        high.setMax(oldHigh);
        WakeBodiesIn(low, high);
    }
}

// Rebuilds the binding from nothing, so it serves for the first link and for any later change of
// shape, body or trigger state.
void WorldState::Link(ColliderBinding& binding) {
    Unlink(binding);
    Collider& collider = *binding.collider;
    binding.relink = false;
    binding.trigger = collider.IsTrigger();
    binding.layer = binding.Owner().layer;
    binding.body = FindBody(collider);
    bool character = dynamic_cast<CharacterController*>(&collider) != nullptr;
    bool mesh = collider.Describe().kind == ShapeKind::Mesh;
    // Being a character outranks having a body. Under a body, a solid primitive becomes a Child of
    // the compound, while a trigger or a mesh is Attached with its own object; a trigger sphere on
    // a body is thus Attached.
    if (character)
        binding.kind = BindKind::Character;
    else if (binding.body)
        binding.kind = binding.trigger || mesh ? BindKind::Attached : BindKind::Child;
    else
        binding.kind = BindKind::Static;
    BuildShape(binding);
    binding.stamp = collider.GetTransform().ChangeStamp();
    // Without a shape the binding stays unlinked, and SyncCollider tries again once a relink is
    // asked for or the shape is marked dirty.
    if (!binding.shape) return;
    binding.linked = true;
    // A child has no object of its own; its shape takes part in the simulation only through the
    // body's compound.
    if (binding.kind == BindKind::Child) {
        binding.body->children.push_back(&binding);
        binding.body->compoundDirty = true;
        return;
    }
    binding.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *binding.object;
    object.setCollisionShape(binding.shape.get());
    object.setUserPointer(&binding);
    object.setUserIndex(kColliderTag);
    object.setFriction(collider.Material().friction);
    object.setRestitution(collider.Material().bounciness);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (binding.kind == BindKind::Character)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (binding.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Bullet skips pairs in which neither object is active. Triggers and objects that follow
    // something stay awake so that they still meet sleeping bodies, while a solid static collider
    // lets them rest.
    bool moves = binding.kind != BindKind::Static || binding.trigger;
    object.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (binding.kind == BindKind::Attached) binding.body->attached.push_back(&binding);
    // Placing the object while unlinked skips the broadphase update, which needs the entry that
    // AddObject makes only afterwards.
    binding.linked = false;
    PlaceOwnObject(binding);
    binding.linked = true;
    AddObject(binding);
}

// Does nothing when not linked, so it can be called repeatedly. The shape itself is left in the
// binding until BuildShape replaces it.
void WorldState::Unlink(ColliderBinding& binding) {
    if (!binding.linked) return;
    binding.linked = false;
    if (BodyBinding* body = binding.body) {
        std::erase(body->attached, &binding);
        if (binding.kind == BindKind::Child) {
            std::erase(body->children, &binding);
            // The compound points at this shape; it must not outlive the binding.
            RebuildCompound(*body);
        }
    }
    if (binding.object) {
        // The world holds a plain pointer to the object, so it has to leave the world before it is
        // destroyed.
        RemoveObject(*binding.object);
        binding.object.reset();
    }
    binding.body = nullptr;
}

void WorldState::Refilter(btCollisionObject& object) {
    // Pairs are found when boxes start to meet; re-adding finds them again under the new rules.
    if (auto* body = btRigidBody::upcast(&object)) {
        world.removeRigidBody(body);
        world.addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    } else {
        world.removeCollisionObject(&object);
        world.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }
}

// Checks run from the widest change to the narrowest: a relink covers the rest, a dirty shape
// needs a rebuild, and only then are layer and pose handled on their own.
void WorldState::SyncCollider(ColliderBinding& binding) {
    if (binding.relink) return Link(binding);
    Collider& collider = *binding.collider;
    const Transform& transform = collider.GetTransform();
    uint64_t stamp = transform.ChangeStamp();
    bool moved = stamp != binding.stamp;
    binding.stamp = stamp;
    if (binding.kind == BindKind::Character) {
        // A character's size and centre are compared on each sync, whether or not the transform
        // moved.
        ShapeDesc now = collider.Describe();
        if (now.radius != binding.desc.radius || now.height != binding.desc.height || now.center != binding.desc.center)
            binding.shapeDirty = true;
    }
    if (moved && transform.LossyScale() != binding.builtScale) binding.shapeDirty = true;
    // The object or compound points at the old shape, so a new one goes through a full Link rather
    // than being swapped in place.
    if (binding.shapeDirty) return Link(binding);
    if (!binding.linked) return;
    // A child only stores the new layer here, having no object to refilter.
    if (binding.Owner().layer != binding.layer) {
        binding.layer = binding.Owner().layer;
        if (binding.object) Refilter(*binding.object);
    }
    if (!moved) return;
    // A child's pose lives in the compound, so the body is told instead of an object being moved.
    if (binding.kind == BindKind::Child)
        binding.body->childMoved = true;
    else
        PlaceOwnObject(binding);
}

}  // namespace Engine::Detail
