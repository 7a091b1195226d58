/*
 * Gives a guarded boss two pairs of weapons, both handled by `TurretShot`. Creation copies the
 * boss's damage into each weapon's component, and animation events then choose the pair that
 * shoots. The rhythm of attack phases comes wholly from `GuardedBoss`.
 */
#include "world/bosses/GiantGMan.h"

#include "engine/render/effects/ParticleSystem.h"
#include "world/bosses/TurretShot.h"
#include "world/player/Player.h"

namespace Wavebreak {

void GiantGMan::OnCreate() {
    Boss::OnCreate();
    // The result is ignored, so one eye without a component does not keep the other from being
    // armed. The eyes also come before the guns, whose arming can stop early.
    for (const Ref<ParticleSystem>& eye : {_leftParticle, _rightParticle}) TurretShot::Arm(eye.Get(), _damage);
    ArmGuns();
}

void GiantGMan::ArmGuns() {
    // A gun without its damage component stops the arming there: what was armed stays, the rest deals nothing.
    for (const Ref<ParticleSystem>& gun : {_leftGunParticle, _rightGunParticle}) {
        if (TurretShot::Arm(gun.Get(), _damage)) continue;
        Log::Info("{}", kMissingGunDamage);
        return;
    }
}

void GiantGMan::ShotFromEyes() {
    // `Beam` aims at the hero's exact position, while the guns' `Fire` aims at the body's centre
    // with a random offset.
    if (const Player* hero = player.Get()) TurretShot::Beam(_leftParticle.Get(), _rightParticle.Get(), *hero);
}

void GiantGMan::ShootFromTurrets() {
    if (const Player* hero = player.Get()) TurretShot::Fire(_leftGunParticle.Get(), _rightGunParticle.Get(), *hero);
}

bool GiantGMan::OnMessage(const Message& message) {
    if (message.name == kEyesEvent) {
        ShotFromEyes();
        return true;
    }
    if (message.name == kTurretsEvent) {
        ShootFromTurrets();
        return true;
    }
    return false;
}

}  // namespace Wavebreak
