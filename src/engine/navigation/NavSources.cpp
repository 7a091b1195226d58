/*
 * Collects the triangles that a navigation mesh is built from by walking the object tree depth
 * first. Visit carries the current area down by value, so a modifier affects its own object and
 * what lies below it but not its siblings. Render meshes and collider shapes both end in
 * AddTriangles, which moves them to world space and appends one source to the list that Walk
 * refers to.
 */
#include "engine/navigation/NavSources.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Holds what stays the same during a walk. Visit takes it as const, yet can still append, because
// `out` is a reference.
struct Walk {
    NavGeometry geometry;
    uint32_t layerMask;
    std::vector<NavSourceMesh>& out;
};

/// Characters never shape the mesh: agents, obstacles (they carve instead) and skinned bodies.
bool IsCharacter(const Object& object, const MeshRenderer* renderer) {
    return object.GetInParent<NavMeshAgent>() || object.GetInParent<NavMeshObstacle>() ||
           (renderer && !renderer->bones.empty());
}

void AddTriangles(const Mat4& world, const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices, int area,
                  std::vector<NavSourceMesh>& out) {
    // Without one full triangle no source is added, which also covers the empty data of a mesh
    // collider that has no mesh.
    if (indices.size() < 3) return;
    NavSourceMesh source;
    source.area = area;
    source.vertices.reserve(positions.size());
    for (Vec3 p : positions) source.vertices.push_back(Vec3{world * Vec4{p, 1}});
    source.indices = indices;
    // A mirroring transform turns the winding over; keep the walkable side up.
    if (glm::determinant(glm::mat3{world}) < 0)
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3)
            std::swap(source.indices[i + 1], source.indices[i + 2]);
    out.push_back(std::move(source));
}

/// A collider's shape as triangles in its object's space.
MeshData ShapeMesh(const ShapeDesc& shape) {
    constexpr int kRoundSegments = 12;
    switch (shape.kind) {
        case ShapeKind::Box: return MeshBuilder::Box(shape.size);
        case ShapeKind::Sphere: return MeshBuilder::Sphere(shape.radius, kRoundSegments);
        case ShapeKind::Capsule: return MeshBuilder::Capsule(shape.radius, shape.height, kRoundSegments);
        // Leaves the switch to copy the collider's own mesh below; the other kinds are generated.
        case ShapeKind::Mesh: break;
    }
    MeshData data;
    if (shape.mesh) {
        data.positions = shape.mesh->positions;
        data.indices = shape.mesh->indices;
    }
    return data;
}

void AddCollider(const Object& object, const Collider& collider, int area, std::vector<NavSourceMesh>& out) {
    const ShapeDesc shape = collider.Describe();
    // Capsules are built upright; turn y onto the capsule's axis.
    Quat turn = kIdentity;
    // The quarter turn may point y along either end of the axis, which makes no difference as a
    // capsule is the same both ways up.
    if (shape.kind == ShapeKind::Capsule && shape.axis == Axis::X) turn = AngleAxis(90, kForward);
    if (shape.kind == ShapeKind::Capsule && shape.axis == Axis::Z) turn = AngleAxis(90, kRight);
    // A mesh's vertices are already placed in the object's space, so only the generated shapes are
    // moved to the shape's centre.
    const Vec3 offset = shape.kind == ShapeKind::Mesh ? Vec3{0} : shape.center;
    // Read from right to left: turn the shape, move it to its centre, then apply the object's own
    // transform, scale included.
    const Mat4 world = object.transform.LocalToWorld() * TRS(offset, turn, Vec3{1});
    const MeshData data = ShapeMesh(shape);
    AddTriangles(world, data.positions, data.indices, area, out);
}

/// Moving bodies and triggers never shape the mesh.
bool IsStaticSolid(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    // A kinematic body counts as static here; only a body that is not kinematic rules its collider
    // out.
    return collider.Enabled() && !collider.IsTrigger() && (!body || body->isKinematic);
}

void Visit(const Object& object, int area, const Walk& walk) {
    // Returning here or at ignoreFromBuild drops the whole subtree, whereas a failed layer or
    // character test below skips only this object's geometry and still visits its children.
    if (!object.ActiveInHierarchy()) return;
    if (const NavMeshModifier* modifier = object.Get<NavMeshModifier>(); modifier && modifier->Enabled()) {
        if (modifier->ignoreFromBuild) return;
        if (modifier->overrideArea) area = modifier->area;
    }
    const MeshRenderer* renderer = object.Get<MeshRenderer>();
    // The shift binds tighter than the `&`: mask 8 and layer 3 give 1, so the object is wanted.
    const bool wanted = (walk.layerMask >> object.layer & 1u) && !IsCharacter(object, renderer);
    if (wanted && walk.geometry == NavGeometry::RenderMeshes && renderer && renderer->Enabled() && renderer->mesh) {
        const MeshData& data = renderer->mesh->Data();
        AddTriangles(object.transform.LocalToWorld(), data.positions, data.indices, area, walk.out);
    }
    if (wanted && walk.geometry == NavGeometry::PhysicsColliders)
        for (const Collider* collider : object.GetAll<Collider>())
            if (IsStaticSolid(*collider)) AddCollider(object, *collider, area, walk.out);
    for (const auto& child : object.Children()) Visit(*child, area, walk);
}

/// The area that modifiers above `root` give it.
int InheritedArea(const Object& root, int area) {
    // Climbs from the parent, so the nearest override wins. The root's own modifier is left to
    // Visit, which reads it anyway.
    for (const Object* at = root.Parent(); at; at = at->Parent())
        if (const NavMeshModifier* m = at->Get<NavMeshModifier>(); m && m->Enabled() && m->overrideArea) return m->area;
    return area;
}

}  // namespace

std::vector<NavSourceMesh> GatherNavSources(const Scene& scene, const Object* root, NavGeometry geometry,
                                            uint32_t layerMask, int defaultArea) {
    std::vector<NavSourceMesh> out;
    const Walk walk{geometry, layerMask, out};
    if (root) {
        // A walk that begins partway down the tree never passes the modifiers above it, so their
        // area is looked up first.
        Visit(*root, InheritedArea(*root, defaultArea), walk);
        return out;
    }
    for (const Object* each : scene.Roots()) Visit(*each, defaultArea, walk);
    return out;
}

}  // namespace Engine
