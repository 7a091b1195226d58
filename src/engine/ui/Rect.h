#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return At({0.5f, 0.5f}); }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace Engine
