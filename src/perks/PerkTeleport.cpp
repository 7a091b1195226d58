/*
 * Moves the hero to a spawn point and keeps a killing trigger on there for one second; the perk
 * itself lasts one second longer. StartPerk drives the sequence, while the trigger callbacks do
 * the killing.
 */
#include "perks/PerkTeleport.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/effects/ParticleSystem.h"
#include "perks/EnemyWalk.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak {

namespace {

constexpr size_t kParticleChild = 1;
// Compared with a squared length: a point less than 1e-5 from the origin counts as no point.
constexpr float kNoPoint = 1e-10f;
constexpr float kKillingSeconds = 1;
constexpr float kAfterSeconds = 1;

float SquaredLength(Vec3 point) {
    return Dot(point, point);
}

}  // namespace

void PerkTeleport::TakeParts() {
    if (Owner().ChildCount() > kParticleChild) teleportParticle = Owner().Child(kParticleChild).Get<ParticleSystem>();
}

void PerkTeleport::OnStart() {
    Perk::OnStart();
    characterController = HeroObject().Get<CharacterController>();
}

Routine PerkTeleport::StartPerk() {
    if (!enemySpawner || SquaredLength(enemySpawner->TakeNearestPoint()) < kNoPoint) co_return;
    BeginEffect();
    PlayPowerUpSound();
    SwitchCollider(true);
    Object& body = characterController ? characterController->Owner() : HeroObject();
    // The jump is written straight to the transform, with the controller switched off around it so
    // that it takes no part in the move.
    if (characterController) characterController->SetEnabled(false);
    body.transform.SetPosition(enemySpawner->TakeNearestPoint());
    if (characterController) characterController->SetEnabled(true);
    if (teleportParticle) teleportParticle->Play();
    co_await WaitForSeconds{kKillingSeconds};
    SwitchCollider(false);
    co_await WaitForSeconds{kAfterSeconds};
    EndEffect();
}

void PerkTeleport::OnTriggerEnter(Collider& other) {
    KillEnemyOf(other);
}

// An enemy reported only as staying dies as well.
void PerkTeleport::OnTriggerStay(Collider& other) {
    KillEnemyOf(other);
}

}  // namespace Wavebreak
