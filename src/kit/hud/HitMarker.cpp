// A marker's frame: turning to the centre, finding its side, joining or refreshing the character's markers, and
// its timed show and fade.
#include "kit/hud/HitMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// Hits closer in direction than this refresh one marker.
constexpr float kSameSide = 50;
constexpr float kShowDelay = 0.1f;
constexpr float kShowTime = 2.5f;
/// The fade ends, and the marker goes, at this opacity.
constexpr float kGoneAlpha = 0.1f;
/// A refreshed marker that had faded below this is sized again.
constexpr float kResizeAlpha = 0.3f;
constexpr float kReferenceLines = 1080;
constexpr float kNearDistance = 10, kMiddleDistance = 30, kFarDistance = 60;
constexpr float kNearScale = 1.5f, kMiddleScale = 1.3f, kFarScale = 0.8f;

// Drops the height, so a hit from above or below does not change the bearing.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void HitMarker::OnStart() {
    halfHeightScreen = Helper::WholeHalf(Screen::Height());
    halfWeightScreen = Helper::WholeHalf(Screen::Width());
    center = {halfWeightScreen, halfHeightScreen};
    image = Get<Engine::Image>();
    // Both routines count from the start: full opacity is set at 0.1 s and the fade begins at 2.5
    // s.
    StartRoutine(DestroyTimeout(), "DestroyTimeout");
    StartRoutine(EnableColor(), "EnableColor");
}

void HitMarker::OnUpdate() {
    // Comes first because HitAngle and Register use the character, and HitAngle its camera rig,
    // without checking them.
    if (PlayerLost()) {
        Engine::Destroy(Owner());
        return;
    }
    PointAtCentre();
    angleBetweenEnemyAndPlayer = HitAngle();
    // Registration succeeds once; afterwards the marker only follows its angle, so two live
    // markers that drift together do not merge. On false the marker is already being destroyed and
    // must not be placed.
    if (!setPosition && !Register()) return;
    Place();
}

void HitMarker::OnDestroy() {
    // A marker that never registered is not in the list, and the erase then removes nothing.
    if (Controller* character = player.Get()) std::erase(character->hitMarkers, Ref<HitMarker>(this));
}

bool HitMarker::PlayerLost() const {
    const Controller* character = player.Get();
    return !character || !character->CameraController || character->health <= 0;
}

void HitMarker::PointAtCentre() {
    auto* rect = Get<UiRect>();
    if (!rect) return;
    const Vec2 at = rect->ScreenPosition();
    // A marker at the right edge, level with the centre, gets atan2(0, negative), which is 180
    // degrees.
    const float degrees = std::atan2(center.y - at.y, center.x - at.x) * kRadToDeg;
    GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

float HitMarker::HitAngle() const {
    const Controller& character = *player;
    const Transform& camera = character.CameraController->GetTransform();
    const bool lockedTopDown =
        character.TypeOfCamera == CharacterHelper::CameraType::TopDown && character.CameraParameters.lockCamera;
    // A camera looking straight down has no forward direction left once flattened, so its up
    // vector, the top of the screen, serves as straight ahead.
    const Vec3 reference = lockedTopDown ? camera.Up() : camera.Forward();
    const Vec3 hit = targetPosition - character.GetTransform().Position();
    return Helper::AngleBetween(Flat(reference), Flat(hit));
}

bool HitMarker::Register() {
    Controller& character = *player;
    for (const Ref<HitMarker>& other : character.hitMarkers) {
        HitMarker* marker = other.Get();
        if (!marker || marker == this) continue;
        // The difference wraps around, so markers at 170 and -170 degrees are 20 apart and count
        // as one side.
        if (std::abs(DeltaAngle(marker->angleBetweenEnemyAndPlayer, angleBetweenEnemyAndPlayer)) >= kSameSide) continue;
        marker->Restart();
        Engine::Destroy(Owner());
        return false;
    }
    character.hitMarkers.emplace_back(this);
    CalculateSize();
    setPosition = true;
    return true;
}

void HitMarker::Place() {
    auto* rect = Get<UiRect>();
    if (!rect) return;
    // The radius scales with screen height: 300 becomes 600 pixels at 2160 lines.
    const float distance =
        circleRadius != -1
            ? static_cast<float>(Screen::Height()) / kReferenceLines * static_cast<float>(circleRadius)
            : HitMarkerPlacement::EdgeDistance(angleBetweenEnemyAndPlayer, halfWeightScreen, halfHeightScreen);
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    rect->SetScreenPosition(HitMarkerPlacement::Position(center, angleBetweenEnemyAndPlayer, distance, screen));
}

void HitMarker::Restart() {
    // Stops a running fade as well, which would otherwise go on to destroy the refreshed marker.
    // It also ends a pending show delay, so the opacity is set directly below.
    StopAllRoutines();
    StartRoutine(DestroyTimeout(), "DestroyTimeout");
    // Read before the opacity returns to 1, or the test could not tell a faded marker from a
    // visible one. Without an image Alpha gives 0, so the size is worked out each time.
    if (Alpha() < kResizeAlpha) CalculateSize();
    SetAlpha(1);
}

// Under 10 units the scale is 1.5, from 10 to under 30 it is 1.3, and beyond 60 it is 0.8; from 30
// to 60 the current scale stays.
void HitMarker::CalculateSize() {
    const Controller* character = player.Get();
    if (!enemy || !character) return;
    const float d = Distance(character->GetTransform().Position(), enemy->transform.Position());
    float scale = 0;
    if (d < kNearDistance)
        scale = kNearScale;
    else if (d < kMiddleDistance)
        scale = kMiddleScale;
    else if (d > kFarDistance)
        scale = kFarScale;
    else
        return;  // the template's own size suits the middle distances
    GetTransform().SetLocalScale(Vec3{scale});
}

void HitMarker::SetAlpha(float alpha) {
    if (image) image->color.a = alpha;
}

float HitMarker::Alpha() const {
    return image ? image->color.a : 0;
}

Routine HitMarker::EnableColor() {
    co_await WaitForSeconds{kShowDelay};
    SetAlpha(1);
}

Routine HitMarker::DestroyTimeout() {
    co_await WaitForSeconds{kShowTime};
    StartRoutine(Destroy(), "Destroy");
}

// Each frame removes a share of the remaining opacity: at 0.02 s a frame it keeps 98 percent,
// taking about 2.3 s from 1 to 0.1. The steps shrink with the opacity and would not reach zero,
// hence the cut-off.
Routine HitMarker::Destroy() {
    while (true) {
        const float alpha = Alpha();
        SetAlpha(alpha - alpha * std::clamp(Time::DeltaTime(), 0.0f, 1.0f));
        if (Alpha() <= kGoneAlpha) {
            Engine::Destroy(Owner());
            co_return;
        }
        co_await NextFrame{};
    }
}

}  // namespace Halvorn::Brask::Scripts
