#pragma once

#include "kit/Namespace.h"

namespace Engine {
class LineRenderer;
class Transform;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class Controller;
class WeaponController;
}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts::WeaponsHelper {

/// Points on a drawn grenade path; the line renderer holds exactly this many.
inline constexpr int kGrenadePathPoints = 50;

/// Draws the path a grenade or launched grenade would fly from `startPoint` now, ending where it first touches
/// something; fades the line in while `enable` and out (then switches it off) otherwise. Called every frame while
/// such a weapon is in hand.
void ShowGrenadeTrajectory(bool enable, const Transform& startPoint, LineRenderer* lineRenderer,
                           const Controller& controller, const WeaponController& weaponController);

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
