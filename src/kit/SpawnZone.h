#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// A spawn rectangle: the object's position is its centre, its x and z scale the width and depth, its heading the
/// spawn heading. `CharacterHelper::GetRandomPointInRectangleZone` draws points in it.
class SpawnZone : public Component {
public:
    /// The colour the authoring tool draws the zone in.
    Color color{0, 1, 0, 1};
    /// Not read at run time.
    int layerMask = 0;
};

}  // namespace Halvorn::Brask::Scripts
