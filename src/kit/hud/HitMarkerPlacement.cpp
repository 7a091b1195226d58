// Where a marker stands on the screen, and how a hit makes one.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/controller/Controller.h"
#include "kit/hud/HitMarker.h"
#include "kit/hud/UIManager.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The corners of a landscape screen lie near these angles from straight up; between them a marker runs along the
/// side edges, beyond them along the top or the bottom.
constexpr float kTopEdgeEnd = 60, kSideMiddle = 90, kBottomEdgeStart = 120, kStraightBack = 180;

float Cos(float degrees) {
    return std::cos(degrees * kDegToRad);
}

/// A shown copy of a marker template beside it: its place, its rectangle and its picture.
Object& CopyPicture(const Image& model) {
    const Object& source = model.Owner();
    Object& copy = source.OwnerScene().CreateObject(source.name, source.Parent());
    copy.SetActive(false);
    copy.layer = source.layer;
    copy.transform.SetLocalPosition(source.transform.LocalPosition());
    copy.transform.SetLocalRotation(source.transform.LocalRotation());
    copy.transform.SetLocalScale(source.transform.LocalScale());
    if (const auto* rect = source.Get<UiRect>()) copy.Add<UiRect>(*rect);
    copy.Add<Image>(model);
    copy.SetActive(true);
    return copy;
}

}  // namespace

float HitMarkerPlacement::EdgeDistance(float angle, float halfWidth, float halfHeight) {
    const float a = std::abs(angle);
    if (a <= kTopEdgeEnd) return halfHeight / Cos(a);
    if (a <= kSideMiddle) return halfWidth / Cos(kSideMiddle - a);
    if (a <= kBottomEdgeStart) return halfWidth / Cos(a - kSideMiddle);
    return halfHeight / Cos(kStraightBack - a);
}

Vec2 HitMarkerPlacement::Position(Vec2 center, float angle, float distance, Vec2 screen) {
    const float radians = angle * kDegToRad;
    const Vec2 at = center + Vec2{std::sin(radians), std::cos(radians)} * distance;
    return {std::clamp(at.x, 0.0f, screen.x), std::clamp(at.y, 0.0f, screen.y)};
}

void CharacterHelper::CreateHitMarker(Controller& controller, Object* enemy, Vec3 targetPosition) {
    auto* hud = dynamic_cast<UIManager*>(controller.UIManager.Get());
    if (!hud || hud->CharacterUI.hitMarkers.empty()) return;
    const auto& templates = hud->CharacterUI.hitMarkers;
    const Image* model = templates[static_cast<size_t>(Random::Range(0, static_cast<int>(templates.size())))].Get();
    if (!model) return;
    Object& copy = CopyPicture(*model);
    copy.Get<Image>()->color.a = 0;
    auto& marker = copy.Add<HitMarker>();
    marker.targetPosition = targetPosition;
    marker.player = &controller;
    const bool circle = hud->CharacterUI.hitIndicatorsBorder == UIHelper::HitIndicatorsBorder::Circle;
    marker.circleRadius = circle ? hud->CharacterUI.circleRadius : -1;
    if (enemy) marker.enemy = enemy;
}

}  // namespace Halvorn::Brask::Scripts
