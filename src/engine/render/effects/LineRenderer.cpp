/*
 * Turns a list of points into a camera-facing ribbon each time a camera collects draw items. The
 * points are brought to world space if needed, shaped with width and colour into `points`, and
 * built into a mesh from the frame's pool. The scratch vectors are members, so their memory is
 * reused between builds.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/effects/EffectMaterials.h"
#include "engine/scene/Object.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end.
    positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3{0, 0, 0});
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("Line '{}' has no point {} (it holds {})", Owner().name, index, PositionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("Line '{}' has no point {} (it holds {})", Owner().name, index, PositionCount());
        return {0, 0, 0};
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::BuildGeometry(Vec3 viewPosition, MeshData& out) {
    const std::vector<Vec3>* source = &positions;
    if (!useWorldSpace) {
        const Transform& transform = GetTransform();
        worldPositions.clear();
        for (Vec3 local : positions) worldPositions.push_back(transform.TransformPoint(local));
        source = &worldPositions;
    }
    float length = ShapeRibbon(*source, widthCurve, widthMultiplier, colorGradient, textureMode, loop, points);
    BuildRibbon(points, viewPosition, loop, out, textureMode == RibbonTexture::Stretch ? 1.0f : length);
}

void LineRenderer::CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) {
    if (positions.size() < 2) return;
    const Material* look = material.get();
    if (!look) {
        // The item carries a raw pointer and the shared cache holds only a weak one, so this
        // member keeps the default material alive.
        if (!fallbackMaterial) fallbackMaterial = EffectMaterials::Ribbon();
        look = fallbackMaterial.get();
    }
    Mesh& mesh = meshes.Next();
    BuildGeometry(view.position, mesh.Edit());
    // Must follow the refill, since the item below takes its bounds from the mesh.
    mesh.RecomputeBounds();
    // The identity matrix is right because the vertices are already in world space.
    items.push_back({&mesh, look, Mat4{1}, mesh.LocalBounds(), nullptr});
}

}  // namespace Engine
