/*
 * Works out the size, position and arrow direction of minimap blips as plain arithmetic, with no
 * state, so results depend on the arguments alone.
 */
#include "kit/minimap/MinimapMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace Halvorn::Brask::Scripts::UIHelper::Minimap {
namespace {

constexpr float kShrinkPerUnit = 0.5f, kArrowStep = 1, kVanishing = 0.00001f;

}  // namespace

float BlipSize(float blipsScale, float distance, float visibleDistance, bool shrink) {
    const float full = kBlipSize * blipsScale;
    if (!shrink || distance <= visibleDistance) return full;
    // At scale 2 and 10 units too far, 60 - 0.5 * 2 * 10 leaves 50. Size and loss both grow with
    // the scale, so a blip vanishes 60 units past the visible distance at any positive scale.
    return std::max(0.0f, full - kShrinkPerUnit * blipsScale * (distance - visibleDistance));
}

Vec2 HoldAtEdge(Vec2 point, const Rect& frame, MiniMapType shape) {
    if (shape == MiniMapType::Rectangle)
        return {std::clamp(point.x, frame.min.x, frame.max.x), std::clamp(point.y, frame.min.y, frame.max.y)};
    const Vec2 centre = frame.Centre();
    const float radius = frame.Size().y / 2;
    const Vec2 out = point - centre;
    // Normalizing happens only outside the circle, so a point at the centre never divides by zero.
    return Length(out) > radius ? centre + Normalized(out) * radius : point;
}

int HeightArrow(float ownerHeight, float characterHeight) {
    const float rise = ownerHeight - characterHeight;
    if (std::abs(rise) <= kArrowStep) return 0;
    return rise > 0 ? 1 : -1;
}

Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 MapOffset(Vec3 localDirection, float mapRotation, float length) {
    const Vec2 turned = Turn({localDirection.x, localDirection.z}, mapRotation);
    // Only the direction counts, so a nearly vertical one, with almost no x and z, gives no
    // offset.
    return Length(turned) < kVanishing ? Vec2{0, 0} : Normalized(turned) * length;
}

}  // namespace Halvorn::Brask::Scripts::UIHelper::Minimap
