/*
 * Samples a grenade's flight at fixed time steps and writes the points into a line renderer, whose
 * opacity is eased a little on each call. The launch velocity comes from the weapon and the
 * gravity from FlyingProjectile. While disabled only the fade runs, so the line keeps its last
 * shape as it disappears.
 */
#include "kit/weapons/GrenadePath.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/ProjectileHelper.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {
namespace {

// Seconds between points: with 50 points the last one lies 49 * 0.05 = 2.45 s ahead, and a longer
// flight is cut off there.
constexpr float kPointInterval = 0.05f;
constexpr float kContactRadius = 0.1f;
constexpr float kFadeOutRate = 7, kFadeInRate = 5;
/// Colours closer than this count as equal, so the eased fade ends.
constexpr float kColorTolerance = 1e-5f;

// Closes a share of the remaining gap; the clamp keeps a long frame from overshooting. At rate 7,
// a 0.02 s frame takes alpha from 1 to 0.86, then to about 0.74.
float Toward(float alpha, float target, float rate) {
    return alpha + (target - alpha) * std::clamp(Time::DeltaTime() * rate, 0.0f, 1.0f);
}

void FadeOut(LineRenderer& line) {
    line.SetStartColor(kWhite.WithAlpha(Toward(line.StartColor().a, 0, kFadeOutRate)));
    line.SetEndColor(kWhite.WithAlpha(Toward(line.EndColor().a, 0, kFadeOutRate)));
    const Color end = line.EndColor();
    const float apart = glm::length(Vec4{end.r, end.g, end.b, end.a} - Vec4{1, 1, 1, 0});
    // The end colour alone decides, because FadeIn also drives the start alpha to 0 and raises
    // only the end.
    if (apart < kColorTolerance && line.Enabled()) line.SetEnabled(false);
}

void FadeIn(LineRenderer& line) {
    if (!line.Enabled()) line.SetEnabled(true);
    line.SetStartColor(kWhite.WithAlpha(Toward(line.StartColor().a, 0, kFadeInRate)));
    line.SetEndColor(kWhite.WithAlpha(Toward(line.EndColor().a, 1, kFadeInRate)));
}

}  // namespace

void ShowGrenadeTrajectory(bool enable, const Transform& startPoint, LineRenderer* lineRenderer,
                           const Controller& /*controller*/, const WeaponController& weaponController) {
    if (!lineRenderer) return;
    if (!enable) {
        FadeOut(*lineRenderer);
        return;
    }
    FadeIn(*lineRenderer);
    const Attack& attack = weaponController.A();
    const float g = FlyingProjectile::FlightGravity(attack.applyGravity);
    const bool handGrenade = attack.AttackType == TypeOfAttack::Grenade;
    const Object* spawn = attack.AttackSpawnPoint.Get();
    // A hand grenade, or a weapon without a spawn point, launches from the weapon's own position.
    const Vec3 launch =
        handGrenade || !spawn ? weaponController.GetTransform().Position() : spawn->transform.Position();
    // The path always follows the camera in first and third person, so the drawn line leads the aim.
    const Vec3 velocity = weaponController.LaunchVelocity(launch, false);
    lineRenderer->SetPositionCount(kGrenadePathPoints);
    const auto mask = static_cast<uint32_t>(Helper::LayerMask());
    for (int i = 0; i < kGrenadePathPoints; ++i) {
        const Vec3 point = ProjectileHelper::ComputePositionAtTimeAhead(startPoint.Position(), velocity, g,
                                                                        static_cast<float>(i) * kPointInterval);
        lineRenderer->SetPosition(i, point);
        if (!Physics::CheckSphere(point, kContactRadius, mask)) continue;
        // After a touch beyond the first point, the remaining points collapse onto the contact, so
        // nothing from an earlier frame trails past it.
        for (int rest = i; i > 0 && rest < kGrenadePathPoints; ++rest) lineRenderer->SetPosition(rest, point);
        return;
    }
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
