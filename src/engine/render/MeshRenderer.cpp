/*
 * Turns a mesh and its materials into one draw item per part, all sharing the same world matrix
 * and bounds.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
    const Mat4& world = GetTransform().LocalToWorld();
    if (!mesh) return {Vec3(world[3]), Vec3{0}};
    return mesh->LocalBounds().Transformed(world);
}

void MeshRenderer::CollectDrawItems(const ViewInfo&, std::vector<DrawItem>& items) {
    if (!mesh || materials.empty() || batched) return;
    const Mat4& world = GetTransform().LocalToWorld();
    const Bounds bounds = mesh->LocalBounds().Transformed(world);
    const auto& parts = mesh->Data().subMeshes;
    // A mesh without parts still yields one item, whose index count stays zero and so means the
    // whole mesh.
    const size_t count = parts.empty() ? 1 : parts.size();
    for (size_t i = 0; i < count; ++i) {
        // With three parts and two materials, the parts use materials 0, 1 and 1.
        const Material* material = materials[std::min(i, materials.size() - 1)].get();
        if (!material) continue;
        DrawItem item;
        item.mesh = mesh.get();
        item.material = material;
        item.world = world;
        item.bounds = bounds;
        // Points into this component, so the bones must stay in place until the items are drawn.
        item.bones = bones.empty() ? nullptr : &bones;
        if (!parts.empty()) {
            item.firstIndex = parts[i].firstIndex;
            item.indexCount = parts[i].indexCount;
        }
        item.castShadows = castShadows;
        item.receiveShadows = receiveShadows;
        items.push_back(item);
    }
}

}  // namespace Engine
