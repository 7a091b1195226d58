#pragma once

#include "engine/math/Color.h"
#include "platform/Namespace.h"
#include "services/profile/WeaponType.h"

namespace Wavebreak::WeaponStats {

/// A gun's drawn figures: seconds between shots, seconds of a reload, damage of a hit, magazine capacity.
struct Stats {
    float fireRate = 0;
    float reloadTime = 0;
    int damage = 0;
    int magazineSize = 0;
};

/// A uniform value in [min, max] on a step of 0.1: ten times the draw rounded half to even, over ten.
float GetRandomFloat(float min, float max);

/// Draws a type's figures in the order fire interval, reload time, damage, magazine. False, drawing nothing, for a
/// value outside the seven types.
bool Draw(WeaponType type, Stats& stats);

/// How good the draw is, 0 to 100: the mean of four sub-scores. The damage and magazine sub-scores divide in whole
/// numbers, so each is 0 below the top of its range and 100 at the top. 0 for a value outside the seven types.
float QualityScore(WeaponType type, const Stats& stats);

/// Blue below 33.33, gold above 66.66, magenta between, both bounds included.
Color QualityColor(float quality);

/// The hero animator's "State" while the gun is held: 2 for the one-handed pistol and uzi, 1 for the others.
int MoveAnimIndex(WeaponType type);

/// The drawn damage times the skin's multiplier times the upgrade factor, in single precision in that order, rounded
/// half to even.
int FinalDamage(int drawn, float skinMultiplier, float upgradeFactor);

/// The info panel's shots per ten seconds: 10 over the interval, rounded half to even.
int ShotsLabel(float fireRate);

}  // namespace Wavebreak::WeaponStats
