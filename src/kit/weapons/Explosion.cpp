/*
 * Carries out a blast in one pass on the object's first frame, so the creator must fill the fields
 * before then. Each collider in reach is traced to its root object and handed to the enemy, push,
 * character and chain steps in turn. The two id lists last through the pass, so a body made of
 * several colliders is hurt once.
 */
#include "kit/weapons/Explosion.h"
#include "kit/multiplayer/MultiplayerHelper.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kForceScale = 50;
constexpr float kRemovalDelay = 5;
/// Puts the marker's source far beyond the blast, so it points from the character toward it.
constexpr float kMarkerDistance = 1000;
constexpr const char* kExplosionKind = "explosion";
constexpr const char* kNoiseColliderName = "Noise Collider";

/// Records the id; false when it was there already.
bool FirstTime(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
    ids.push_back(id);
    return true;
}

}  // namespace

void Explosion::OnStart() {
    ExplosionProcess();
}

void Explosion::ExplosionProcess() {
    const Vec3 center = GetTransform().Position();
    for (Collider* collider : Physics::OverlapSphere(center, radius)) {
        Object& root = collider->Owner().Root();
        HitEnemy(root);
        Push(*collider, root, center);
        HitCharacter(*collider, root, center);
        Chain(*collider);
    }
    // A blast the hero set off is a noise the first AI zone goes to look at, once its victims have been hurt.
    if (characterOwner)
        if (AIArea* zone = AIArea::First()) zone->CheckExplosion(center);
    ScheduleRemoval();
}

void Explosion::HitEnemy(Object& root) {
    auto* enemy = root.Get<AIController>();
    // The id is recorded before the owner is checked. Enemies are hurt only by a blast that has a
    // `characterOwner`.
    if (!enemy || !FirstTime(enemiesIds, root.InstanceId()) || !characterOwner) return;
    if (!MultiplayerHelper::CanDamageInMultiplayer(*characterOwner.Get(), *enemy)) return;
    enemy->Damage(damage, kExplosionKind, {characterOwner->Owner().InstanceId(), "instanceID"});
    if (!enemy->multiplayerBot) enemy->PlayDamageAnimation();
}

void Explosion::Push(Collider& collider, Object& root, Vec3 center) {
    Rigidbody* body = collider.AttachedRigidbody();
    // There is no once-only check here: a body with three colliders in reach is pushed three
    // times. Kit characters are left out.
    if (!body || !applyForce || root.Get<Controller>()) return;
    body->AddExplosionForce(force * kForceScale, center, radius);
}

void Explosion::HitCharacter(Collider& collider, Object& root, Vec3 center) {
    auto* character = root.Get<Controller>();
    // The noise collider is turned away before the id is recorded; otherwise it could use up the
    // character's single entry and the body collider after it would do no damage.
    if (!character || collider.Owner().name == kNoiseColliderName) return;
    if (!FirstTime(charactersIds, root.InstanceId())) return;
    if (!characterOwner && !aiOwner) return;
    // The victim's own rule against the owner's team decides.
    if (characterOwner && !MultiplayerHelper::CanDamageInMultiplayer(*character, *characterOwner.Get())) return;
    if (!characterOwner && !MultiplayerHelper::CanDamageInMultiplayer(*character, *aiOwner.Get())) return;
    character->Damage(damage, kExplosionKind, {});
    const bool ownBlast = characterOwner && characterOwner.Get() == character;
    // A character hurt by another character's blast gets no marker; their own blast and an enemy's
    // go on to show one.
    if (characterOwner && !ownBlast) return;
    auto* hud = dynamic_cast<WeaponHud*>(character->UIManager.Get());
    if (!hud) return;
    // For the character's own blast the marker points to its centre, for an enemy's to the start
    // position handed over by the projectile.
    const Vec3 from = ownBlast ? center : startPosition;
    hud->CreateHitMarker(from + (from - root.transform.Position()) * kMarkerDistance);
}

void Explosion::Chain(Collider& collider) {
    auto* projectile = collider.Get<FlyingProjectile>();
    // Two grenades in reach of each other can't set each other off forever, because a projectile
    // ignores every call after its first.
    if (projectile && collider.Owner().InstanceId() != instanceId) projectile->Explosion();
}

void Explosion::ScheduleRemoval() {
    auto* particles = Get<ParticleSystem>();
    // Such a particle system removes the object itself when it stops, so a timer might cut its
    // effect short.
    if (particles && particles->main.stopAction == ParticleMain::StopAction::Destroy) return;
    Destroy(Owner(), kRemovalDelay);
}

}  // namespace Halvorn::Brask::Scripts
