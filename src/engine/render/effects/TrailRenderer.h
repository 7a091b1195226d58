#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/effects/FrameMeshes.h"
#include "engine/render/effects/Ribbon.h"

namespace Engine {

/// The recorded path of a moving point: a point is kept whenever the point has moved `minDistance` from the newest
/// kept one, and each is dropped `lifetime` seconds after it was kept. Plain state, no scene.
class TrailHistory {
public:
    struct Point {
        Vec3 position;
        double time = 0;
    };

    void Record(Vec3 position, double now, float minDistance);
    void Expire(double now, float lifetime);
    void Clear() { points.clear(); }
    /// Oldest first.
    const std::vector<Point>& Points() const { return points; }

private:
    std::vector<Point> points;
};

/// A ribbon behind its moving object, recorded in game time after the late updates and drawn facing each camera.
/// Width and colour run over a point's age as a fraction of `time`: 0 at the object, 1 at the tail.
class TrailRenderer : public Copyable<TrailRenderer, Renderable> {
public:
    /// Seconds a point lives.
    float time = 5;
    float minVertexDistance = 0.1f;
    Curve widthCurve = Curve::Constant(1);
    float widthMultiplier = 1;
    Gradient colorGradient;
    RibbonTexture textureMode = RibbonTexture::Stretch;
    /// Off keeps the trail fading without adding points.
    bool emitting = true;
    /// Destroys the object once the trail has faded out completely.
    bool autodestruct = false;
    std::shared_ptr<Material> material;

    void Clear() { history.Clear(); }
    const TrailHistory& History() const { return history; }
    Color StartColor() const { return colorGradient.Start(); }
    Color EndColor() const { return colorGradient.End(); }
    void SetStartColor(Color color) { colorGradient.SetStart(color); }
    void SetEndColor(Color color) { colorGradient.SetEnd(color); }

    /// Records now, as a frame would after its late updates.
    void Sample();
    /// The world-space geometry as seen from `viewPosition`, as drawing builds it.
    void BuildGeometry(Vec3 viewPosition, MeshData& out);
    uint64_t GeometryBuilds() const { return meshes.Builds(); }

    void CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    TrailHistory history;
    std::vector<RibbonPoint> points;
    FrameMeshes meshes;
    std::shared_ptr<Material> fallbackMaterial;
    bool hadPoints = false;
};

}  // namespace Engine
