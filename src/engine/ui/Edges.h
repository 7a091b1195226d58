#pragma once

namespace Engine {

/// A width for each side of a rectangle.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Edges All(float width) { return {width, width, width, width}; }
    static constexpr Edges Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    bool operator==(const Edges&) const = default;
};

}  // namespace Engine
