#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// A spawn rectangle: its position and its local scale in x and z. `color` and `layerMask` serve the editing tools.
class SpawnZone : public Copyable<SpawnZone> {
public:
    Color color{0, 1, 0, 0.3f};
    uint32_t layerMask = ~0u;

    /// A random point of the rectangle, at the height of the ground under it when a ray from 1 m above finds it.
    static Vec3 GetRandomPointInRectangleZone(const Transform& spawnZone);
};

}  // namespace Halvorn::Brask::Scripts
