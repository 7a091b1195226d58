/*
 * Answers the attack clip's event by launching a physical projectile at the hero. This code only
 * aims, pushes and loads the shot, which then flies and strikes by itself.
 */
#include "world/bosses/Skull.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "world/bosses/GlimmoProjectileScript.h"
#include "world/player/Player.h"

namespace Wavebreak {

void Skull::ShotFromEyes() {
    const Object* hero = HeroObject();
    const Object* spawn = _spawnPoint.Get();
    if (!_particleObj || !hero || !spawn) return;
    Object& shot = Owner().OwnerScene().Instantiate(_particleObj, spawn->transform.Position(), kIdentity);
    // Must precede the push, which uses the forward direction set here.
    shot.transform.LookAt(hero->transform.Position());
    if (Rigidbody* body = shot.Get<Rigidbody>()) body->AddForce(shot.transform.Forward() * kLaunchForce);
    // A shot's damage starts at 0, so without this it would hurt nobody. `_damage` is read anew
    // for each shot.
    if (auto* script = shot.Get<GlimmoProjectileScript>()) script->SetDamage(_damage);
}

bool Skull::OnMessage(const Message& message) {
    if (message.name != kShotEvent) return false;
    ShotFromEyes();
    return true;
}

}  // namespace Wavebreak
