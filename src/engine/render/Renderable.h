#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One mesh drawn with one material at one place.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 world{1};
    /// World bounds, for culling.
    Bounds bounds;
    /// Bone matrices of a skinned mesh, or null. They take bind-pose vertices straight to world space, so `world`
    /// then only places the bounds.
    const std::vector<Mat4>* bones = nullptr;
    /// The indices drawn; a zero count draws the whole mesh.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Both also need the material's consent.
    bool castShadows = true;
    bool receiveShadows = true;
};

/// What the renderer sees of a camera while collecting.
struct ViewInfo {
    Vec3 position;
    Vec3 forward;
    Mat4 viewProjection{1};
    uint32_t cullingMask = 0xFFFFFFFFu;
    int quality = 1;
};

/// A component that draws: mesh renderers, particles, lines, trails, decals. The renderer asks each live one on a
/// layer the camera sees for its items; culling by bounds happens in the renderer.
class Renderable : public Component {
public:
    Renderable();
    Renderable(const Renderable& other);
    ~Renderable() override;
    virtual void CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) = 0;

    /// Every existing renderable, in creation order; the renderer skips those that are not live.
    static const std::vector<Renderable*>& All();
};

}  // namespace Engine
