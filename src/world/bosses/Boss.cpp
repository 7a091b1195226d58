// A boss's creation, its health and its single paying death.
#include "world/bosses/Boss.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Slider.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/EnemySoundManager.h"
#include "world/Finish.h"
#include "world/enemies/DeathReward.h"
#include "world/enemies/EnemyParts.h"
#include "world/enemies/EnemyStats.h"

namespace Wavebreak {

namespace {

constexpr int kRewardDivisor = 100;
constexpr float kDeathEffectLifetime = 2;
/// The idle pose every boss starts in.
constexpr int kIdle = 0;

}  // namespace

void Boss::OnCreate() {
    animator = Get<Animator>();
    const float multiplier = BalanceCalculations::GetDifficultyMultiply(PlayerUpdate::GameLvl, false);
    const Bases bases = StatBases();
    _maxHealth = ScaleByDifficulty(bases.health, multiplier);
    _damage = ScaleByDifficulty(bases.damage, multiplier);
    healthSlider = Owner().GetInChildren<Slider>(true);
    if (healthSlider) healthSlider->SetMax(static_cast<float>(_maxHealth));
    // The bases must scale to at least 1 health, since `SetHealth` goes straight to `Death` at 0
    // or below.
    SetHealth(_maxHealth);
    FetchParts();
    // Written directly: `currentState` already reads idle, so `UpdateState` would leave the animator alone.
    currentState = kIdle;
    if (animator) animator->SetInteger(PARAMETER, kIdle);
    if (soundManager) soundManager->PlayZonkleSound(audioSource);
}

void Boss::FetchParts() {
    const EnemyParts parts = FindEnemyParts(Owner());
    hitEffect = parts.hitEffect;
    deathEffect = parts.deathEffect;
    moneyTextUI = parts.moneyText;
    audioSource = Get<AudioSource>();
    soundManager = EnemySoundManager::Instance;
}

void Boss::SetFinish(Finish& target) {
    finish = &target;
}

void Boss::GetDamage(int damage) {
    if (dead || !TakesDamage()) return;
    if (soundManager) soundManager->PlayHitSound(audioSource);
    // Nothing clamps the result: 10 health and a hit of 15 give -5, which `SetHealth` treats as
    // death.
    SetHealth(currentHealth - damage);
    if (hitEffect) hitEffect->Play();
}

void Boss::SetHealth(int value) {
    currentHealth = value;
    if (healthSlider) healthSlider->SetValue(static_cast<float>(currentHealth));
    if (currentHealth <= 0) Death();
}

void Boss::UpdateState(int state) {
    // A repeated state is not written again, so callers may pass the same one every frame.
    if (state == currentState) return;
    currentState = state;
    if (animator) animator->SetInteger(PARAMETER, state);
}

int Boss::Reward(int damage, int maxHealth) {
    // Damage 15 and maximum health 250 give 3750 / 100 = 37. The product is formed as an int
    // before the division, so it must fit in one.
    return damage * maxHealth / kRewardDivisor;
}

void Boss::Death() {
    if (dead) return;
    // Set before anything is paid, so that a further call returns above and cannot pay twice.
    dead = true;
    PayReward(Reward(_damage, _maxHealth));
    if (deathEffect) {
        // Let go before the owner is destroyed: the effect is a child of the boss and would
        // otherwise be removed along with it.
        DeathReward::LetGo(deathEffect->Owner(), kDeathEffectLifetime);
        deathEffect->Play();
    }
    Destroy(Owner());
    // Comes after the payment, so the run totals already include this boss when the finish hears
    // of its death.
    if (Finish* target = finish.Get()) target->BossDeath();
}

void Boss::PayReward(int reward) {
    // Counts the maximum health and not the damage of the hits, so a last hit beyond the remaining
    // health adds nothing extra.
    Finish::AllDamage += _maxHealth;
    Finish::MoneyCount += reward;
    DeathReward::PlayVoice(Owner().OwnerScene(), GetTransform().Position(), soundManager.Get());
    if (Object* text = moneyTextUI.Get()) DeathReward::ShowText(*text, reward);
}

}  // namespace Wavebreak
