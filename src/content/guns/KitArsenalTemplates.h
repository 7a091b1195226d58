#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class BoxCollider;
class Object;
class ParticleSystem;
}  // namespace Engine

namespace Wavebreak::ArsenalEffects {

/// The tags by which the kit's hit zones tell a cutting or punching volume and a burning one from other triggers.
inline constexpr const char* kMeleeTag = "Melee Collider";
inline constexpr const char* kFireTag = "Fire";

/// The things arsenal weapons send off or switch on, each an inactive object below the weapon's root that the
/// attack copies or enables.
/// A one-off burst of `count` particles from a small sphere, `speed` metres a second at most, living up to `life`
/// seconds, up to `size` across, shrinking and fading, left in the world where they flew.
Engine::ParticleSystem& Burst(Engine::Object& object, Engine::Color a, Engine::Color b, int count, float speed,
                              float life, float size);
/// A glowing dart that flies as a bullet object.
Engine::Object& Needle(Engine::Object& root);
/// A rocket with a burning tail, fired from the tube.
Engine::Object& Rocket(Engine::Object& root);
/// A round grenade that a launcher lobs; it bursts where it lands.
Engine::Object& LaunchedGrenade(Engine::Object& root);
/// Fire and smoke where a rocket or grenade bursts, named `name`; white light and sparks for a flash grenade.
Engine::Object& Blast(Engine::Object& root, std::string name, bool flash);
/// One frame's tongue of flame, copied at the nozzle while the trigger is held.
Engine::ParticleSystem& Flame(Engine::Object& root);
/// The volume that burns ahead of the nozzle at `muzzle`, switched on while the flame runs.
Engine::BoxCollider& FlameReach(Engine::Object& model, Engine::Vec3 muzzle);
/// The volume round the blade up to its tip at `tip`, switched on while a swing can cut.
Engine::BoxCollider& BladeReach(Engine::Object& model, Engine::Vec3 tip);

}  // namespace Wavebreak::ArsenalEffects
