/*
 * Turns an attack record into shots, rockets, flame or melee hit boxes for an AI controller.
 * Attack picks the routine by attack type; bullets and rockets leave from the record's spawn
 * points and take their aim from AimPoint, which follows the controller's target. The switches for
 * the hit boxes reach them through Record, the controller's first attack, while the firing
 * routines work on the record passed in. A melee swing sets a flag and a timer that OnUpdate
 * watches to close the boxes again, whereas flame relies on a call to DisableFireColliders.
 */
#include "kit/ai/AIAttack.h"

#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "kit/BodyPartCollider.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/DestroyObject.h"
#include "kit/weapons/FlyingProjectile.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kMuzzleFlashTime = 0.17f;
constexpr int kRayHits = 5;
constexpr const char* kNoiseColliderName = "Noise Collider";
// The two texts differ in where the colour tag closes; both stand as the kit has always logged them.
constexpr std::string_view kNoSpawnPoints =
    "(Enemy) <color=red>Missing components</color> [AttackSpawnPoint]. Add it, otherwise the enemy won't shoot.";
constexpr std::string_view kUnsetSpawnPoint =
    "(Enemy) <color=red>Missing components [AttackSpawnPoint]</Color>. Add it, otherwise the enemy won't shoot.";

// Writes only the settings that differ, so a box that is already an idle trigger is left
// untouched.
void SwitchOff(BoxCollider& box) {
    if (!box.IsTrigger()) box.SetTrigger(true);
    if (box.Enabled()) box.SetEnabled(false);
}

}  // namespace

// Null when there is no controller or its attack list is empty; A() takes the front element, so
// the empty check must come first.
AIHelper::EnemyAttack* AIAttack::Record() const {
    return aiController && !aiController->Attacks.empty() ? &aiController->A() : nullptr;
}

void AIAttack::OnStart() {
    _audio = &Owner().Require<AudioSource>();
    if (AIHelper::EnemyAttack* attack = Record())
        for (const auto& box : attack->DamageColliders)
            if (box) {
                // The object goes active while the box itself stays off, so from here on
                // SetEnabled alone opens and closes it.
                box->Owner().SetActive(true);
                box->SetTrigger(true);
                box->SetEnabled(false);
            }
}

// The timer runs all the time but counts only while disableColliders is set; MeleeAttack zeroes
// it, so the boxes close on the first frame past one second after the swing.
void AIAttack::OnUpdate() {
    disableCollidersTimeout += Time::DeltaTime();
    if (disableCollidersTimeout > kMeleeBoxTime && disableColliders) {
        disableColliders = false;
        DisableAllColliders();
    }
}

void AIAttack::Attack(AIHelper::EnemyAttack& attack) {
    using Types = AIHelper::AttackTypes;
    switch (attack.AttackType) {
        case Types::Bullets: BulletsAttack(attack); break;
        case Types::Rockets: RocketsAttack(attack); break;
        case Types::Fire: FireAttack(attack); break;
        // Nothing is fired for melee: its hit boxes open through MeleeAttack or the clip's
        // "MeleeColliders" event.
        case Types::Melee: break;
    }
}

bool AIAttack::HasTarget() const {
    return aiController && (aiController->closestTarget || aiController->globalTarget);
}

// The closest target wins over the global one. The offset is added along world x and y, and
// without a target the result is the world origin with no offset. The controller must be set.
Vec3 AIAttack::AimPoint(float sx, float sy) const {
    const Controller* target =
        aiController->closestTarget ? aiController->closestTarget.Get() : aiController->globalTarget.Get();
    if (!target) return Vec3{0, 0, 0};
    const Object* top = target->BodyObjects.TopBody.Get();
    const Vec3 at = top ? top->transform.Position() : target->GetTransform().Position();
    return at + Vec3{sx, sy, 0};
}

// Fires one ray that ends at the aim point: an aim 12 units away gives a unit direction and a
// length of 12. The first hit to pass the filters takes the shot and ends the loop. Equal points
// return early, since the direction is divided by the length.
void AIAttack::RayShot(Vec3 from, Vec3 aim) {
    const float length = Distance(from, aim);
    if (length <= 0) return;
    const uint32_t mask = ~Layers::Mask({Helper::kGrassLayer, Helper::kNoiseLayer, Helper::kSmokeLayer});
    std::array<RaycastHit, kRayHits> hits{};
    const int count = Physics::RaycastNonAlloc(from, (aim - from) / length, hits, length, mask);
    for (int i = 0; i < count; ++i) {
        Object* object = hits[i].GetObject();
        // Hits on the enemy's own hierarchy are passed over so that it can't shoot itself.
        if (!object || object->name == kNoiseColliderName || &object->Root() == &Owner().Root()) continue;
        // A character's movement capsule wraps its hit zones; the shot goes on to them.
        if (object->Get<Controller>() && !object->Get<BodyPartCollider>()) continue;
        const AIHelper::EnemyAttack* attack = Record();
        if (attack && attack->bulletTrail) WeaponsHelper::CreateTrail(from, hits[i].point, attack->bulletTrail.Get());
        AIHelper::CheckBulletRaycast(*aiController, hits[i], aim - from);
        return;
    }
}

void AIAttack::BulletsAttack(AIHelper::EnemyAttack& attack) {
    if (attack.AttackAudio && _audio) _audio->PlayOneShot(attack.AttackAudio);
    if (attack.AttackSpawnPoints.empty()) {
        Log::Error("{}", kNoSpawnPoints);
        return;
    }
    // One round pays for the whole volley: with three spawn points, 30 rounds become 29, not 27.
    if (attack.UseReload) attack.CurrentAmmo -= 1;
    for (const auto& spawn : attack.AttackSpawnPoints) {
        if (!spawn) {
            Log::Error("{}", kUnsetSpawnPoint);
            continue;
        }
        const Transform& at = spawn->transform;
        if (attack.muzzleFlash) {
            Object& flash = Instantiate(*attack.muzzleFlash, Vec3{0, 0, 0}, kIdentity, spawn.Get());
            flash.SetActive(true);
            flash.Add<DestroyObject>().destroyTime = kMuzzleFlashTime;
        }
        // Drawn anew for each spawn point, so the shots of one volley spread apart; a Scatter of
        // 0.5 shifts the aim by up to 0.5 either way on each axis.
        const float sx = Random::Range(-attack.Scatter, attack.Scatter);
        const float sy = Random::Range(-attack.Scatter, attack.Scatter);
        const Vec3 aim = AimPoint(sx, sy);
        if (attack.shootingMethod == AIHelper::ShootingMethod::InstantiateBullet) {
            if (attack.bullet)
                WeaponsHelper::InstantiateBullet(*attack.bullet, at.Position(), aim, attack.flightSpeed,
                                                 static_cast<float>(attack.Damage), nullptr, spawn.Get(), nullptr,
                                                 aiController.Get());
            continue;
        }
        // Ends the volley rather than skipping a point, because the target belongs to the
        // controller and is the same for the remaining points.
        if (!HasTarget()) return;
        RayShot(at.Position(), aim);
    }
}

void AIAttack::RocketsAttack(AIHelper::EnemyAttack& attack) {
    if (attack.AttackAudio && _audio) _audio->PlayOneShot(attack.AttackAudio);
    // Checked before the ammo is spent, so an attack without spawn points or a rocket costs
    // nothing, though its sound has already played.
    if (attack.AttackSpawnPoints.empty() || !attack.rocket) return;
    if (attack.UseReload) attack.CurrentAmmo -= 1;
    for (const auto& spawn : attack.AttackSpawnPoints) {
        if (!spawn) continue;
        Object& rocket = Instantiate(*attack.rocket, spawn->transform.Position(), spawn->transform.Rotation());
        rocket.SetActive(true);
        auto& flight = rocket.Require<FlyingProjectile>();
        flight.startPosition = GetTransform().Position();
        flight.isRocket = true;
        flight.ApplyForce = true;
        flight.Speed = attack.flightSpeed;
        flight.ownerName = aiController->nickname;
        flight.aiOwner = aiController;
        flight.damage = static_cast<float>(attack.Damage);
        // Without an explosion in the record the rocket keeps the one it was instantiated with.
        if (attack.explosion) flight.explosion = attack.explosion;
        const Vec3 target = AimPoint(0, 0);
        flight.TargetPoint = target + Vec3{Random::Range(-attack.Scatter, attack.Scatter),
                                           Random::Range(-attack.Scatter, attack.Scatter), 0};
    }
}

void AIAttack::FireAttack(AIHelper::EnemyAttack& attack) {
    // The flag keeps repeated calls from restarting the looped clip; DisableFireColliders clears
    // it when it stops the sound.
    if (!attackAudioPlay && _audio) {
        attackAudioPlay = true;
        _audio->clip = attack.AttackAudio;
        _audio->loop = true;
        _audio->Play();
    }
    if (attack.AttackSpawnPoints.empty()) return;
    // Flame ammo is spent as time, so with one call a frame a CurrentAmmo of 5 lasts about five
    // seconds.
    if (attack.UseReload) attack.CurrentAmmo -= Time::DeltaTime();
    for (size_t i = 0; i < attack.AttackSpawnPoints.size(); ++i) {
        const Ref<Object>& spawn = attack.AttackSpawnPoints[i];
        if (attack.fire && spawn) {
            Object& flame = Instantiate(*attack.fire, spawn->transform.Position(), spawn->transform.Rotation());
            flame.SetActive(true);
        }
        // Boxes pair with spawn points by index: with three points and two boxes, the third point
        // has flame but no hit box.
        if (i < attack.DamageColliders.size() && attack.DamageColliders[i] && !attack.DamageColliders[i]->Enabled())
            attack.DamageColliders[i]->SetEnabled(true);
    }
}

void AIAttack::DisableFireColliders() {
    if (_audio && _audio->IsPlaying()) {
        attackAudioPlay = false;
        _audio->Stop();
    }
    DisableAllColliders();
}

void AIAttack::DisableAllColliders() {
    if (AIHelper::EnemyAttack* attack = Record())
        for (const auto& box : attack->DamageColliders)
            if (box) SwitchOff(*box);
}

// A new swing within the second restarts the full window, as the timer goes back to zero.
void AIAttack::MeleeAttack(bool visualiseOnly) {
    if (visualiseOnly) return;
    MeleeColliders("on");
    disableColliders = true;
    disableCollidersTimeout = 0;
}

// Only the exact text "on" opens the boxes; any other text closes them. The melee timer isn't
// touched here.
void AIAttack::MeleeColliders(std::string_view status) {
    if (AIHelper::EnemyAttack* attack = Record())
        for (const auto& box : attack->DamageColliders)
            if (box) box->SetEnabled(status == "on");
}

Routine AIAttack::ReloadTimeout() {
    co_await WaitForSeconds{kReloadFlagTime};
    if (aiController && aiController->anim) aiController->anim->SetBool("Reload", false);
}

Routine AIAttack::FlashGrenadeEffectDuration() {
    co_await WaitForSeconds{kFlashTime};
    // Emptied before the controller is told, so EndGrenadeEffect already finds no handle to this
    // wait.
    flashGrenadeEffectTimeout = {};
    if (aiController) aiController->EndGrenadeEffect();
}

// A second flash doesn't extend the first: flashes at 0 and 5 seconds still end at 7.
void AIAttack::StartFlash() {
    if (FlashRunning()) return;
    flashGrenadeEffectTimeout = StartRoutine(FlashGrenadeEffectDuration(), "FlashGrenadeEffectDuration");
}

bool AIAttack::OnMessage(const Message& message) {
    if (message.name != "MeleeColliders") return false;
    MeleeColliders(message.text);
    return true;
}

bool AIAttack::FlashRunning() const {
    return IsRunning(flashGrenadeEffectTimeout);
}

}  // namespace Halvorn::Brask::Scripts
