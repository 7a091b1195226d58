/*
 * Records where an object has been and draws the path as a ribbon that fades with age. Each late
 * update adds a point if the object has moved far enough and drops the expired ones. For each view
 * the kept points are then walked from newest to oldest, shaped by age and handed to
 * `BuildRibbon`.
 */
#include "engine/render/effects/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/effects/EffectMaterials.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

void TrailHistory::Record(Vec3 position, double now, float minDistance) {
    if (!points.empty() && Distance(points.back().position, position) < minDistance) return;
    points.push_back({position, now});
}

// Points are stored in time order, so the expired ones form a prefix and one erase removes them. A
// point whose age equals the lifetime goes too, and if none is young enough the list is emptied.
void TrailHistory::Expire(double now, float lifetime) {
    auto firstKept = std::find_if(points.begin(), points.end(),
                                  [&](const Point& point) { return now - point.time < static_cast<double>(lifetime); });
    points.erase(points.begin(), firstKept);
}

void TrailRenderer::OnEnable() {
    // A trail starts where its object appears, not where it was last seen.
    history.Clear();
    hadPoints = false;
}

void TrailRenderer::OnLateUpdate() {
    Sample();
}

void TrailRenderer::Sample() {
    double now = Time::Now();
    if (emitting) history.Record(GetTransform().Position(), now, minVertexDistance);
    history.Expire(now, time);
    bool hasPoints = !history.Points().empty();
    // `hadPoints` keeps an object whose trail has not started yet from being destroyed for having
    // no points.
    if (autodestruct && hadPoints && !hasPoints) Destroy(Owner());
    hadPoints = hadPoints || hasPoints;
}

void TrailRenderer::BuildGeometry(Vec3 viewPosition, MeshData& out) {
    double now = Time::Now();
    // The floor avoids dividing by zero when `time` is 0.
    float lifetime = std::max(time, 1e-4f);
    const auto& kept = history.Points();
    points.clear();
    auto add = [&](Vec3 position, double born) {
        // With a lifetime of 5, a point kept 2 seconds ago gets t = 0.4. The clamp covers points
        // older than a `time` that was shortened since the last sample.
        float t = std::clamp(static_cast<float>((now - born) / lifetime), 0.0f, 1.0f);
        float u = points.empty() ? 0 : points.back().u + Distance(points.back().position, position);
        points.push_back({position, widthCurve.Evaluate(t) * widthMultiplier, colorGradient.Evaluate(t), u});
    };
    // The head follows the object between kept points.
    Vec3 head = GetTransform().Position();
    // The head is left out when it sits exactly on the newest kept point, which would give a
    // segment of no length, and when emitting is off, so the trail then stays behind.
    if (emitting && (kept.empty() || Distance(kept.back().position, head) > 0)) add(head, now);
    for (auto point = kept.rbegin(); point != kept.rend(); ++point) add(point->position, point->time);
    // Until here u is the distance from the head, which is what Tile needs. Stretch divides by the
    // last one, so 0, 1, 4 become 0, 0.25, 1; the check on u avoids dividing by zero.
    if (textureMode == RibbonTexture::Stretch && points.size() > 1 && points.back().u > 0) {
        float total = points.back().u;
        for (RibbonPoint& point : points) point.u /= total;
    }
    BuildRibbon(points, viewPosition, false, out);
}

void TrailRenderer::CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) {
    if (history.Points().empty()) return;
    const Material* look = material.get();
    if (!look) {
        if (!fallbackMaterial) fallbackMaterial = EffectMaterials::Ribbon();
        look = fallbackMaterial.get();
    }
    Mesh& mesh = meshes.Next();
    BuildGeometry(view.position, mesh.Edit());
    // A lone point, as when the object still rests on its first one, makes no triangles, so no
    // item is added.
    if (mesh.Data().indices.empty()) return;
    mesh.RecomputeBounds();
    items.push_back({&mesh, look, Mat4{1}, mesh.LocalBounds(), nullptr});
}

}  // namespace Engine
