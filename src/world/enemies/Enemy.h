#pragma once

#include <limits>
#include <string_view>

#include "engine/scene/Component.h"
#include "world/enemies/EnemyStats.h"
#include "world/enemies/IDamagable.h"
#include "world/enemies/IEnemyTarget.h"

namespace Engine {
class Animator;
class AudioSource;
class ParticleSystem;
class Slider;
}  // namespace Engine

namespace Wavebreak {

class EnemySoundManager;
class EnemySpawner;

/// A wave enemy: it chases the hero with the seven-ray steering, stops in reach and hits through its attack clips'
/// `Damage` events, takes damage as an `IDamagable`, and on a paying death adds its reward to the run totals and
/// leaves its spawner's books. Its stats are drawn by `type` when it is created. Perks act on it through the hooks
/// at the end. Distances are metres, times seconds.
///
/// The template holds an animator with the integer "State", an audio source, a capsule collider, a rigid body, a
/// slider below it (the health bar), and three children: the hit particles, the death particles and the reward
/// text, whose first child's first child carries its label.
class Enemy : public Copyable<Enemy>, public IDamagable {
public:
    using eEnemyType = Wavebreak::eEnemyType;
    /// The animator's "State" values.
    enum class eState { Idle = 0, Attack1 = 1, Attack2 = 2, Attack3 = 3, Death = 4 };
    static constexpr std::string_view PARAMETER = "State";
    /// The trigger of the flinch a hit plays over the body.
    static constexpr std::string_view HIT_TRIGGER = "Hit";

    eEnemyType type = eEnemyType::Default;
    float attackTimeout = 1.5f;
    eState currentState = eState::Idle;
    Ref<EnemySpawner> spawner;
    bool isStan = false;
    bool readyAttack = true;
    int _damage = 0;
    int _maxHealth = 0;
    float movementSpeed = 0;
    int attackDistance = 3;
    int activeRays = 0;
    float currentDmgTime = 0;
    float _damageTime = std::numeric_limits<float>::infinity();
    Ref<Slider> healthSlider;
    Ref<ParticleSystem> hitEffect;
    Ref<ParticleSystem> deathEffect;
    Ref<AudioSource> audioSource;
    Ref<EnemySoundManager> soundManager;
    Ref<Object> moneyTextUI;
    RoutineHandle autoGetDamage;
    Ref<Object> jailObject;
    Ref<IEnemyTarget> player;
    Ref<Animator> animator;

    int Health() const { return currentHealth; }
    /// Shows the value on the health bar; at 0 or below, with the hero up, the enemy dies with its reward.
    void SetHealth(int value);

    /// Hands over the hero and the spawner that counts this enemy.
    void SetData(IEnemyTarget* hero, EnemySpawner& enemySpawner);
    void GetDamage(int damage) override;
    /// Ends the enemy once: `withSound` is a kill that pays, false a removal without reward.
    void Death(bool withSound);
    bool IsDead() const { return dead; }
    void UpdateState(eState state);
    /// One frame of steering toward `target` and one step forward.
    void Movement(Object& target);
    void Attack();
    bool IsAttack() const;
    void TurnReadyAttack() { readyAttack = true; }

    // Animation events of the attack clips.
    void Damage();
    void NewAttack();
    bool OnMessage(const Message& message) override;

    // Perk hooks (EnemyPerks.cpp).
    void StartStan(bool isForever, bool withDamage, int deathTime, int stunTime, float damageTime);
    Routine AutoGetDamage(int damage);
    void StartPlungerPerkDamage(int damage);
    void SetLowHp();
    void DecreaseMovementSpeed();
    void ThrowUp();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void FetchParts();
    void ChaseOrHit(Object& heroObject);
    void PayReward();
    void LetGo(Object& part, float lifetime);
    Routine Stan(bool isForever, bool withDamage, int deathTime, int stunTime, float damageTime);
    Routine PlungerPerkDamage(int damage);
    Routine ThrowItUp();

    int currentHealth = 0;
    bool dead = false;
};

}  // namespace Wavebreak
