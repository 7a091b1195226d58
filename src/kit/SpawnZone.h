#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/controller/GroundTests.h"

namespace Halvorn::Brask::Scripts {

/// A spawn rectangle: the object's position is its centre, its x and z scale the width and depth, its heading the
/// spawn heading. The session manager and the kit AI spawn in zones.
class SpawnZone : public Copyable<SpawnZone> {
public:
    /// The colour the authoring tools draw the zone in: opaque green.
    Color color{0, 1, 0, 1};
    /// Not read at run time.
    int layerMask = 0;

    /// A random point of the rectangle on the ground under it (`CharacterHelper::GetRandomPointInRectangleZone`).
    static Vec3 GetRandomPointInRectangleZone(const Transform& spawnZone) {
        return CharacterHelper::GetRandomPointInRectangleZone(spawnZone);
    }
};

}  // namespace Halvorn::Brask::Scripts
