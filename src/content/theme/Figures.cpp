/*
 * Builds each figure by joining, turning and moving a few primitive shapes, and returns it
 * unpainted so that the caller picks colour, size and place.
 */
#include "content/theme/Figures.h"

#include <cmath>

namespace Wavebreak::Figures {

Shape Heart() {
    // Two discs over a turned square make the classic outline.
    const Shape lobes = Shape::Circle({-17, 12}, 23) + Shape::Circle({17, 12}, 23);
    const Shape point = Shape::Box({0, -6}, {46, 46}, 6).Turned(45).Moved({0, -4});
    return lobes + point;
}

Shape Bolt() {
    return Shape::Polygon({{8, 46}, {-26, -4}, {-2, -4}, {-10, -46}, {26, 8}, {2, 8}});
}

Shape Star() {
    return Shape::Star({0, 2}, 5, 42, 18).Grown(3);
}

Shape Gun() {
    const Shape barrel = Shape::Box({6, 14}, {80, 20}, 4);
    const Shape grip = Shape::Box({-18, -12}, {20, 44}, 4).Turned(-12);
    const Shape guard = Shape::Arc({2, 2}, 10, 180, 360, 5);
    const Shape sight = Shape::Box({38, 27}, {6, 8}, 1);
    return barrel + grip + guard + sight;
}

// Symmetrical about x = 0, so a half turn gives a clean downward chevron.
Shape Chevron() {
    return Shape::Line({{-30, -14}, {0, 16}, {30, -14}}, 16);
}

// The corner radius of half the width rounds the arms' ends: a width of 18 gives 9. Keep the
// length at least the width.
Shape Cross(float length, float width) {
    return Shape::Box({0, 0}, {length, width}, width / 2) + Shape::Box({0, 0}, {width, length}, width / 2);
}

}  // namespace Wavebreak::Figures
