#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/controller/GroundTests.h"

namespace Halvorn::Brask::Scripts {

/// A spawn rectangle: the object's position is its centre, its x and z scale its width and depth, and its heading
/// the heading given to what spawns in it.
class SpawnZone : public Component {
public:
    /// How the authoring tools draw the zone; not read in play.
    struct Color32 {
        uint8_t r = 0, g = 255, b = 0, a = 255;
    };
    Color32 color;
    int layerMask = 0;  ///< Not read in play.
};

}  // namespace Halvorn::Brask::Scripts
