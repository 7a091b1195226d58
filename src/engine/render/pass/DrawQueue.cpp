/*
 * Turns a flat list of draw items into what the passes draw. BuildQueues drops items that are
 * incomplete, too far or out of view, then sorts the rest into an opaque and a transparent queue.
 * ShadowCasters filters the same list against the light's frustum instead. Both use IsTransparent,
 * so a blended item never casts a shadow.
 */
#include "engine/render/pass/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine::Pass {

namespace {

/// Opaque draws sort front to back by bands of distance that widen with it, and by material within a band:
/// near things still hide far ones early, and distant things share state.
int DistanceBand(float distance) {
    constexpr float kFirstBand = 8;  // metres
    // Bands double in width: 8 to 16 m is band 1, 16 to 32 m band 2. At 20 m, log2(2.5) is about
    // 1.32, cut to 1, plus 1 gives 2.
    return distance < kFirstBand ? 0 : 1 + static_cast<int>(std::log2(distance / kFirstBand));
}

// Distance from the eye to the nearest point of the box, zero inside it. A centre 10 m away along
// one axis with extent 4 gives 6.
float DistanceOutside(const Bounds& bounds, Vec3 eye) {
    return Length(glm::max(glm::abs(eye - bounds.center) - bounds.extents, Vec3{0}));
}

}  // namespace

bool IsTransparent(const Material& material) {
    return material.blend == Material::Blend::Transparent || material.shading == Material::Shading::Additive;
}

void BuildQueues(const std::vector<DrawItem>& items, const Frustum& frustum, Vec3 eye, float drawDistance,
                 DrawQueues& queues) {
    queues.opaque.clear();
    queues.transparent.clear();
    for (const DrawItem& item : items) {
        if (!item.mesh || !item.material) continue;
        // The cut uses the box's nearest point, so a large object stays while any part is in
        // range; sorting uses its centre.
        if (DistanceOutside(item.bounds, eye) > drawDistance || !frustum.Intersects(item.bounds)) continue;
        QueuedDraw queued{item, Distance(eye, item.bounds.center)};
        (IsTransparent(*item.material) ? queues.transparent : queues.opaque).push_back(queued);
    }
    std::stable_sort(queues.opaque.begin(), queues.opaque.end(), [](const QueuedDraw& a, const QueuedDraw& b) {
        const int bandA = DistanceBand(a.distance), bandB = DistanceBand(b.distance);
        if (bandA != bandB) return bandA < bandB;
        // std::less gives unrelated pointers a consistent order, which the sort needs.
        if (a.item.material != b.item.material) return std::less<const Material*>{}(a.item.material, b.item.material);
        return a.distance < b.distance;
    });
    std::stable_sort(queues.transparent.begin(), queues.transparent.end(),
                     [](const QueuedDraw& a, const QueuedDraw& b) {
                         if (a.item.material->renderQueue != b.item.material->renderQueue)
                             return a.item.material->renderQueue < b.item.material->renderQueue;
                         return a.distance > b.distance;
                     });
}

void ShadowCasters(const std::vector<DrawItem>& items, const Frustum& lightFrustum, std::vector<const DrawItem*>& out) {
    out.clear();
    for (const DrawItem& item : items) {
        if (!item.mesh || !item.material || !item.castShadows || !item.material->castsShadows) continue;
        if (IsTransparent(*item.material)) continue;
        // The results point into `items`, which must stay unchanged while they are used.
        if (lightFrustum.Intersects(item.bounds)) out.push_back(&item);
    }
}

}  // namespace Engine::Pass
