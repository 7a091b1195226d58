/*
 * Holds the shooting shared by bosses that fire through particle systems, and keeps no state of
 * its own. A boss calls `Arm` when it is created, to store the damage on each weapon, and later
 * `Fire` or `Beam` from its animation events. The particles' collisions then deal that stored
 * damage through `ParticleCol`.
 */
#include "world/bosses/TurretShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/effects/ParticleSystem.h"
#include "world/bosses/ParticleCol.h"
#include "world/player/Player.h"

namespace Wavebreak::TurretShot {

namespace {

// Each axis is drawn on its own, so the points fill a cube around the target, not a ball.
Vec3 Offset() {
    const float x = Random::Range(-kSpread, kSpread);
    const float y = Random::Range(-kSpread, kSpread);
    const float z = Random::Range(-kSpread, kSpread);
    return {x, y, z};
}

/// The shot's sound, from the voice beside the system, if it has one.
void Sound(const ParticleSystem& system) {
    if (AudioSource* voice = system.Get<AudioSource>()) voice->Play();
}

void AimAndEmit(ParticleSystem* turret, Vec3 point) {
    if (!turret) return;
    Transform& aim = turret->GetTransform();
    // Turned before the emission below, so the particle leaves along the new aim.
    aim.SetRotation(LookRotation(point - aim.Position(), kUp));
    // Playing starts whatever flash the turret holds below it; the shot itself is the one particle emitted.
    turret->Play();
    turret->Emit(1);
    Sound(*turret);
}

}  // namespace

bool Arm(ParticleSystem* system, int damage) {
    // A missing system and a system without the component both end in false, and nothing is
    // changed.
    ParticleCol* component = system ? system->Get<ParticleCol>() : nullptr;
    if (component) component->damage = damage;
    return component != nullptr;
}

Vec3 HeroCentre(const Player& hero) {
    const Object& body = hero.Owner();
    // The character controller is asked first; the capsule collider and then the plain position
    // are fallbacks.
    if (const auto* capsule = body.Get<CharacterController>()) return capsule->Bounds().center;
    if (const auto* capsule = body.Get<CapsuleCollider>()) return capsule->Bounds().center;
    return body.transform.Position();
}

void Fire(ParticleSystem* left, ParticleSystem* right, const Player& hero) {
    const Vec3 centre = HeroCentre(hero);
    // Each turret gets its own offset, so the two shots rarely meet at one point. Both are drawn
    // even if a turret is missing.
    const Vec3 leftOffset = Offset();
    const Vec3 rightOffset = Offset();
    AimAndEmit(left, centre + leftOffset);
    AimAndEmit(right, centre + rightOffset);
}

void Beam(ParticleSystem* left, ParticleSystem* right, const Player& hero) {
    const Vec3 target = hero.GetTransform().Position();
    for (ParticleSystem* eye : {left, right}) {
        // A missing eye is skipped and the other still plays.
        if (!eye) continue;
        eye->GetTransform().LookAt(target);
        eye->Play();
        Sound(*eye);
    }
}

}  // namespace Wavebreak::TurretShot
