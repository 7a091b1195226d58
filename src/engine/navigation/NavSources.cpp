#include "engine/navigation/NavSources.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

struct Walk {
    uint32_t layerMask;
    std::vector<NavSourceMesh>& out;
};

/// Moving things never shape the mesh: agents, obstacles (they carve instead) and skinned bodies.
bool IsCharacter(const Object& object, const MeshRenderer* renderer) {
    return object.GetInParent<NavMeshAgent>() || object.GetInParent<NavMeshObstacle>() ||
           (renderer && !renderer->bones.empty());
}

void AddMesh(const Object& object, const MeshRenderer& renderer, int area, std::vector<NavSourceMesh>& out) {
    const MeshData& data = renderer.mesh->Data();
    if (data.TriangleCount() == 0) return;
    NavSourceMesh source;
    source.area = area;
    const Mat4& world = object.transform.LocalToWorld();
    source.vertices.reserve(data.positions.size());
    for (Vec3 p : data.positions) source.vertices.push_back(Vec3{world * Vec4{p, 1}});
    source.indices = data.indices;
    // A mirroring transform turns the winding over; keep the walkable side up.
    if (glm::determinant(glm::mat3{world}) < 0)
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3)
            std::swap(source.indices[i + 1], source.indices[i + 2]);
    out.push_back(std::move(source));
}

void Visit(const Object& object, int area, const Walk& walk) {
    if (!object.ActiveInHierarchy()) return;
    if (const NavMeshModifier* modifier = object.Get<NavMeshModifier>(); modifier && modifier->Enabled()) {
        if (modifier->ignoreFromBuild) return;
        if (modifier->overrideArea) area = modifier->area;
    }
    const MeshRenderer* renderer = object.Get<MeshRenderer>();
    if (renderer && renderer->Enabled() && renderer->mesh && (walk.layerMask >> object.layer & 1u) &&
        !IsCharacter(object, renderer))
        AddMesh(object, *renderer, area, walk.out);
    for (const auto& child : object.Children()) Visit(*child, area, walk);
}

/// The area that modifiers above `root` give it.
int InheritedArea(const Object& root, int area) {
    for (const Object* at = root.Parent(); at; at = at->Parent())
        if (const NavMeshModifier* m = at->Get<NavMeshModifier>(); m && m->Enabled() && m->overrideArea) return m->area;
    return area;
}

}  // namespace

std::vector<NavSourceMesh> GatherNavSources(const Scene& scene, const Object* root, uint32_t layerMask,
                                            int defaultArea) {
    std::vector<NavSourceMesh> out;
    const Walk walk{layerMask, out};
    if (root) {
        Visit(*root, InheritedArea(*root, defaultArea), walk);
        return out;
    }
    for (const Object* each : scene.Roots()) Visit(*each, defaultArea, walk);
    return out;
}

}  // namespace Engine
