#pragma once

#include <vector>

#include "engine/render/CameraMath.h"
#include "engine/render/Renderable.h"

namespace Engine::Pass {

/// A draw item with what sorting needs.
struct QueuedDraw {
    DrawItem item;
    float distance = 0;  ///< From the camera to the centre of the bounds, metres.
};

struct DrawQueues {
    std::vector<QueuedDraw> opaque;       ///< Nearest first, runs of one material kept together.
    std::vector<QueuedDraw> transparent;  ///< By render queue, then farthest first.
};

/// Whether the item draws after the opaque world, blended.
bool IsTransparent(const Material& material);

/// Keeps the items inside the frustum and within `drawDistance` of `eye` and sorts them into the two queues.
/// Items without a mesh or material are dropped.
void BuildQueues(const std::vector<DrawItem>& items, const Frustum& frustum, Vec3 eye, float drawDistance,
                 DrawQueues& queues);

/// The items that cast a shadow into a sun's map, by its view-projection.
void ShadowCasters(const std::vector<DrawItem>& items, const Frustum& lightFrustum, std::vector<const DrawItem*>& out);

}  // namespace Engine::Pass
