/*
 * Carries damage from a hit to the enemy's end: `GetDamage` lowers the health through `SetHealth`,
 * which calls `Death` at 0 or below, and `Death` pays, releases the effects, leaves the spawner
 * and destroys the object. The `dead` flag makes both `GetDamage` and `Death` do nothing from then
 * on.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "services/sound/EnemySoundManager.h"
#include "world/Finish.h"
#include "world/enemies/DeathReward.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak {

namespace {

constexpr float kDeathEffectLifetime = 1.9f;
constexpr int kRewardDivisor = 100;

}  // namespace

void Enemy::SetHealth(int value) {
    currentHealth = value;
    if (healthSlider) healthSlider->SetValue(static_cast<float>(currentHealth));
    const IEnemyTarget* hero = player.Get();
    // While the hero is dead the enemy stays alive even at 0 health; a missing hero does not hold
    // its death back.
    if (currentHealth <= 0 && !(hero && hero->IsDead())) Death(true);
}

void Enemy::GetDamage(int damage) {
    if (dead) return;
    if (soundManager) soundManager->PlayHitSound(audioSource);
    SetHealth(currentHealth - damage);
    if (hitEffect) hitEffect->Play();
    // `SetHealth` above may have killed the enemy, so `dead` is read again before the flinch.
    if (!dead && animator && animator->HasParameter(HIT_TRIGGER, ParameterType::Trigger))
        animator->SetTrigger(HIT_TRIGGER);
}

void Enemy::Death(bool withSound) {
    if (dead) return;
    // Set before anything else, so a further call made during the steps below returns at once.
    dead = true;
    StopRoutine(autoGetDamage);
    if (withSound) PayReward();
    if (deathEffect) {
        // The particles must leave the body before it is destroyed at the end, or they would go
        // with it.
        LetGo(deathEffect->Owner(), kDeathEffectLifetime);
        deathEffect->Play();
    }
    if (EnemySpawner* counter = spawner.Get()) {
        counter->SetCurrentEnemyCount(counter->CurrentEnemyCount() - 1);
        counter->RemoveEnemy(this);
    }
    Destroy(Owner());
}

void Enemy::PayReward() {
    // Whole-number division: damage 10 and health 250 give 2500 / 100 + 1 = 26. The added 1 pays
    // something even when the product is below 100.
    const int reward = _damage * _maxHealth / kRewardDivisor + 1;
    Finish::MoneyCount += reward;
    Finish::AllDamage += _maxHealth;
    DeathReward::PlayVoice(Owner().OwnerScene(), GetTransform().Position(), soundManager.Get());
    if (Object* text = moneyTextUI.Get()) DeathReward::ShowText(*text, reward);
}

void Enemy::LetGo(Object& part, float lifetime) {
    DeathReward::LetGo(part, lifetime);
}

}  // namespace Wavebreak
