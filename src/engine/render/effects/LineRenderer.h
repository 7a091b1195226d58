#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/effects/FrameMeshes.h"
#include "engine/render/effects/Ribbon.h"

namespace Engine {

/// A ribbon through a list of points, turned to face each camera that draws it: grenade paths, tracers, beams.
/// Points are in world space, or in the object's space without `useWorldSpace`. Width and colour run over the
/// fraction of the line's length from its first point.
class LineRenderer : public Copyable<LineRenderer, Renderable> {
public:
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    Curve widthCurve = Curve::Constant(1);
    float widthMultiplier = 1;
    Gradient colorGradient;
    RibbonTexture textureMode = RibbonTexture::Stretch;
    /// Null uses an unlit transparent default.
    std::shared_ptr<Material> material;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points start at the origin.
    void SetPositionCount(int count);
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    /// Out-of-range indices are ignored (set) or read as the origin (get), with a warning.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    const std::vector<Vec3>& Positions() const { return positions; }

    Color StartColor() const { return colorGradient.Start(); }
    Color EndColor() const { return colorGradient.End(); }
    void SetStartColor(Color color) { colorGradient.SetStart(color); }
    void SetEndColor(Color color) { colorGradient.SetEnd(color); }

    /// The world-space geometry as seen from `viewPosition`, as drawing builds it.
    void BuildGeometry(Vec3 viewPosition, MeshData& out);
    uint64_t GeometryBuilds() const { return meshes.Builds(); }

    void CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) override;

private:
    std::vector<Vec3> positions;
    std::vector<Vec3> worldPositions;
    std::vector<RibbonPoint> points;
    FrameMeshes meshes;
    std::shared_ptr<Material> fallbackMaterial;
};

}  // namespace Engine
