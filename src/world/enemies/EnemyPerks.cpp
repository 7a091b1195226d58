/*
 * Applies the perks as routines and direct changes on the enemy. Stun and plunger damage both tick
 * through `AutoGetDamage` and keep its handle in `autoGetDamage`, which `Death` stops. All damage
 * goes through `GetDamage`, so a perk's kill pays like any other.
 */
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "world/enemies/Enemy.h"

// The effects the hero's perks put on an enemy. The timed ones wait in game time on the enemy itself, so they end
// with it and freeze while the game is paused.
namespace Wavebreak {

namespace {

constexpr float kPercent = 100;
constexpr float kShortestTick = 0.3f;
constexpr float kLongestTick = 0.6f;
constexpr float kPlungerSeconds = 4;
constexpr int kLowHealthThreshold = 24;
constexpr int kLowHealthLeft = 5;
constexpr float kSlowDown = 0.5f;
constexpr float kThrowSpeed = 5;
constexpr float kThrowHang = 2;
constexpr float kSlamImpulse = -40;
constexpr float kSlamFall = 0.25f;

}  // namespace

void Enemy::StartStan(bool isForever, bool withDamage, int deathTime, int stunTime, float damageTime) {
    StartRoutine(Stan(isForever, withDamage, deathTime, stunTime, damageTime));
}

Routine Enemy::Stan(bool isForever, bool withDamage, int deathTime, int stunTime, float damageTime) {
    isStan = true;
    if (audioSource) audioSource->Pause();
    // Freezes the clip in place, while `isStan` makes `OnUpdate` skip walking and attacking.
    if (animator) animator->speed = 0;
    _damageTime = damageTime;
    if (withDamage) {
        // The percentages cancel out to health over `deathTime`: 200 health and 8 give 2 * 12.5 =
        // 25 a tick. The fraction is then cut off.
        const float tick = static_cast<float>(_maxHealth) / kPercent * (kPercent / static_cast<float>(deathTime));
        autoGetDamage = StartRoutine(AutoGetDamage(static_cast<int>(std::trunc(tick))));
    }
    // A lasting stun ends here with `isStan` still set and the animator still stopped.
    if (isForever) co_return;
    co_await WaitForSeconds{static_cast<float>(stunTime)};
    if (animator) animator->speed = 1;
    if (audioSource) audioSource->UnPause();
    isStan = false;
}

Routine Enemy::AutoGetDamage(int damage) {
    // `currentDmgTime` belongs to the enemy and is not reset here, so the time of earlier runs
    // counts too.
    while (currentDmgTime < _damageTime) {
        const float wait = Random::Range(kShortestTick, kLongestTick);
        currentDmgTime += wait + Time::DeltaTime();
        GetDamage(damage);
        co_await WaitForSeconds{wait};
    }
}

void Enemy::StartPlungerPerkDamage(int damage) {
    StartRoutine(PlungerPerkDamage(damage));
}

Routine Enemy::PlungerPerkDamage(int damage) {
    autoGetDamage = StartRoutine(AutoGetDamage(damage));
    co_await WaitForSeconds{kPlungerSeconds};
    // `_damageTime` starts out infinite, so unless a stun has set it, this stop is what ends the
    // ticks.
    StopRoutine(autoGetDamage);
}

void Enemy::SetLowHp() {
    // At 100 health the damage is 95 and leaves 5; at 24 or less it takes everything and kills.
    GetDamage(currentHealth > kLowHealthThreshold ? currentHealth - kLowHealthLeft : currentHealth);
}

void Enemy::DecreaseMovementSpeed() {
    movementSpeed *= kSlowDown;
}

void Enemy::ThrowUp() {
    StartRoutine(ThrowItUp());
}

Routine Enemy::ThrowItUp() {
    if (auto* body = Get<Rigidbody>()) {
        // Without gravity the body keeps its rise of 5 m/s for the 2 s wait, about 10 m if nothing
        // slows it.
        body->useGravity = false;
        body->SetVelocity({0, kThrowSpeed, 0});
    }
    co_await WaitForSeconds{kThrowHang};
    if (auto* body = Get<Rigidbody>()) {
        // The rise is cancelled first, so the whole impulse goes into the fall.
        body->SetVelocity(Vec3{0});
        body->AddForce({0, kSlamImpulse, 0}, ForceMode::Impulse);
    }
    co_await WaitForSeconds{kSlamFall};
    // Takes whatever health is left at that moment, which brings it to exactly 0.
    GetDamage(currentHealth);
}

}  // namespace Wavebreak
