#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderable.h"

namespace Engine {

/// Draws a shared mesh at its object's place: the n-th material draws the mesh's n-th part (the last material
/// serves parts beyond the list). With bone matrices it draws the mesh skinned; see `DrawItem::bones`.
class MeshRenderer : public Copyable<MeshRenderer, Renderable> {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Set by an animator; empty for a rigid mesh. At most 64 are used.
    std::vector<Mat4> bones;
    /// Merged into a batch; the batch draws it instead.
    bool batched = false;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    /// The first material, or null.
    Material* GetMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }
    /// The mesh's bounds in the world, or an empty box at the object when there is no mesh.
    Bounds WorldBounds() const;

    void CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) override;
};

}  // namespace Engine
