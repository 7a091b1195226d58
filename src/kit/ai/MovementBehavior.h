#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// An enemy's waypoint route: its points in order and the one it heads for.
class MovementBehavior : public Component {
public:
    std::vector<Ref<Object>> points;
    int currentPoint = 0;
};

}  // namespace Halvorn::Brask::Scripts
