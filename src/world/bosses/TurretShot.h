#pragma once

#include "engine/math/Vector.h"
#include "platform/Namespace.h"

namespace Engine {
class ParticleSystem;
}

namespace Wavebreak {

class Player;

/// The aimed shots that bosses fire from particle systems. Each lands its damage through the `ParticleCol` beside
/// the system, so a shot only hurts where its particle actually meets the hero.
namespace TurretShot {

/// How far a turret's aim strays from the hero's middle on each axis, metres.
inline constexpr float kSpread = 1;

/// Gives the damage component beside `system` the damage of one particle hit; false when the system or its component
/// is missing.
bool Arm(ParticleSystem* system, int damage);

/// The middle of the hero's capsule (its character controller's or a plain one), or its position without one.
Vec3 HeroCentre(const Player& hero);

/// One particle from each turret, each aimed at the hero's middle plus its own random offset (drawn left first,
/// x, y, z, each in [-kSpread, kSpread]), and the turret played so that a flash below it goes off, with the sound of
/// the audio source beside it. A missing turret is skipped; its offsets are drawn all the same.
void Fire(ParticleSystem* left, ParticleSystem* right, const Player& hero);

/// Turns each beam to look at the hero's position and plays it and the audio source beside it; a missing beam is
/// skipped.
void Beam(ParticleSystem* left, ParticleSystem* right, const Player& hero);

}  // namespace TurretShot

}  // namespace Wavebreak
