#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/paint/Shape.h"

namespace Engine {

/// A picture made of coloured shapes laid over one another. Its origin is the middle of a sheet of the given size.
class Drawing {
public:
    explicit Drawing(Vec2 sheetSize = {100, 100}) : size(sheetSize) {}

    Drawing& Fill(const Shape& shape, Color color) { return Fill(shape, color, color); }
    /// Shades from `top` at the sheet's upper edge to `bottom` at its lower edge.
    Drawing& Fill(const Shape& shape, Color top, Color bottom);
    /// Fades out across `softness` units around the shape's edge: shadows and glows.
    Drawing& Blur(const Shape& shape, Color color, float softness);
    /// Lays another drawing on top, scaled about its middle and then moved.
    Drawing& Add(const Drawing& other, Vec2 offset = {0, 0}, float scale = 1);

    Vec2 Size() const { return size; }
    /// The colour, not premultiplied, of a pixel `pixelSize` units wide centred on `point`.
    Color Sample(Vec2 point, float pixelSize) const;

private:
    struct Layer {
        Shape shape;
        Color top;
        Color bottom;
        float softness = 0;
        float topY = 0;
        float bottomY = 0;
    };

    Vec2 size;
    std::vector<Layer> layers;
};

}  // namespace Engine
