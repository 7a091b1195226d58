#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A flat figure given by its signed distance (negative inside), so it can be painted crisply at any size.
/// Coordinates are the drawing's own, y up; angles are degrees, counter-clockwise from +x.
class Shape {
public:
    static Shape Circle(Vec2 centre, float radius);
    static Shape Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
    static Shape Polygon(std::vector<Vec2> corners);
    /// A pen stroke with round ends through the points.
    static Shape Line(std::vector<Vec2> points, float width);
    static Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
    static Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius);

    Shape operator+(const Shape& other) const;  ///< Both figures.
    Shape operator-(const Shape& other) const;  ///< This one with the other cut out.
    Shape operator&(const Shape& other) const;  ///< What the two share.

    /// Fattened by `amount` all round, which also rounds its corners; negative thins it.
    Shape Grown(float amount) const;
    Shape Outline(float width) const;
    Shape Moved(Vec2 offset) const;
    /// Turned, scaled, mirrored or repeated about the origin.
    Shape Turned(float degrees) const;
    Shape Scaled(float factor) const;
    Shape WithMirrorImage() const;
    Shape RepeatedAround(int copies) const;

    float Distance(Vec2 point) const { return (*distance)(point); }

private:
    using Function = std::function<float(Vec2)>;
    explicit Shape(Function function) : distance(std::make_shared<const Function>(std::move(function))) {}

    std::shared_ptr<const Function> distance;
};

}  // namespace Engine
