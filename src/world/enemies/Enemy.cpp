/*
 * Runs a wave enemy's frame: it steers and walks until the hero is both in reach and in sight,
 * then turns and attacks. `OnCreate` draws the stats and finds the parts; `SetData` must follow,
 * since `OnUpdate` does nothing without a hero. An attack only sets the animator's state; the hurt
 * comes later, when the clip's event reaches `OnMessage` and `Damage` checks the reach again.
 */
#include "world/enemies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Slider.h"
#include "kit/controller/Controller.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/EnemySoundManager.h"
#include "world/enemies/AttackEvents.h"
#include "world/enemies/EnemyParts.h"
#include "world/enemies/EnemySpawner.h"
#include "world/enemies/Steering.h"

namespace Wavebreak {

namespace {

constexpr float kRayRise = 0.5f;
constexpr float kTitanSpeedFactor = 2;
constexpr const char* kJail = "Jail";
constexpr const char* kHeadLayer = "Head";
constexpr const char* kCharacterLayer = "Character";

/// The middle of a character's capsule: the character controller's, or a plain capsule's.
Vec3 BodyCentre(const Object& object) {
    if (const auto* capsule = object.Get<CharacterController>()) return capsule->Bounds().center;
    if (const auto* capsule = object.Get<CapsuleCollider>()) return capsule->Bounds().center;
    return object.transform.Position();
}

Enemy::eState RandomAttack() {
    // The upper bound is left out, so the draw gives 1, 2 or 3: an attack, and neither `Idle` (0)
    // nor `Death` (4).
    return static_cast<Enemy::eState>(Random::Range(1, 4));
}

}  // namespace

void Enemy::OnCreate() {
    animator = Get<Animator>();
    const EnemyStats stats = DrawStats(type, PlayerUpdate::GameLvl);
    _maxHealth = stats.maxHealth;
    _damage = stats.damage;
    movementSpeed = stats.speed;
    healthSlider = Owner().GetInChildren<Slider>(true);
    // The maximum goes in before `SetHealth` sends the value, so the bar has its full range when
    // it is first filled.
    if (healthSlider) healthSlider->SetMax(static_cast<float>(_maxHealth));
    SetHealth(_maxHealth);
    FetchParts();
    UpdateState(eState::Idle);
    if (soundManager) soundManager->PlayZonkleSound(audioSource);
    // The hero's skin decides this, not the enemy's type: a drawn speed of 3 becomes 6 against a
    // titan.
    if (IsTitan(PlayerUpdate::SelectedSkin())) movementSpeed *= kTitanSpeedFactor;
}

void Enemy::FetchParts() {
    const EnemyParts parts = FindEnemyParts(Owner());
    hitEffect = parts.hitEffect;
    deathEffect = parts.deathEffect;
    moneyTextUI = parts.moneyText;
    audioSource = Get<AudioSource>();
    soundManager = EnemySoundManager::Instance;
    jailObject = Owner().OwnerScene().Find(kJail, true);
}

void Enemy::SetData(IEnemyTarget* hero, EnemySpawner& enemySpawner) {
    player = hero;
    spawner = &enemySpawner;
    // Every enemy given to a spawner adds one here, and `Death` takes it off again; the spawner
    // compares this count with its cap.
    enemySpawner.SetCurrentEnemyCount(enemySpawner.CurrentEnemyCount() + 1);
}

void Enemy::OnUpdate() {
    if (isStan || dead) return;
    IEnemyTarget* hero = player.Get();
    Object* heroObject = TargetObject(hero);
    if (!hero || !heroObject) return;
    if (hero->IsDead() || hero->IsInInvis()) {
        // With the hero dead or invisible the enemy walks toward the jail instead, or stands still
        // in a scene without one.
        if (jailObject) Movement(*jailObject);
        return;
    }
    ChaseOrHit(*heroObject);
}

void Enemy::ChaseOrHit(Object& heroObject) {
    Transform& self = GetTransform();
    const Vec3 heroPosition = heroObject.transform.Position();
    const bool inReach = Distance(self.Position(), heroPosition) <= static_cast<float>(attackDistance);
    // The sight line matters only in reach; out of it the enemy walks on, and the long line is not cast. Loot and
    // the hero's noise sphere are triggers, which hide nothing.
    RaycastHit hit;
    // `inReach` stands first so that `&&` skips the cast for distant enemies. The mask leaves out
    // the "Head" layer, so a head collider does not end the line.
    const bool met = inReach && Physics::Linecast(BodyCentre(Owner()), BodyCentre(heroObject), hit,
                                                  ~Layers::Mask({kHeadLayer}), QueryTriggers::Ignore);
    const Object* first = met ? hit.GetObject() : nullptr;
    // The first thing met must be on the "Character" layer. A wall in between, or a line that
    // meets nothing, makes the enemy walk on even when it is near enough.
    if (!inReach || !first || first->layer != Layers::FromName(kCharacterLayer)) {
        Movement(heroObject);
        return;
    }
    // The frame after an attack starts finds `readyAttack` false and sets `Idle` again, so with
    // the default timeout the next attack can start 1.5 s after the last.
    if (readyAttack)
        Attack();
    else
        UpdateState(eState::Idle);
    self.SetRotation(Steering::TurnToward(self.Rotation(), heroPosition - self.Position(), Time::DeltaTime()));
}

void Enemy::Movement(Object& target) {
    UpdateState(eState::Idle);
    Transform& self = GetTransform();
    const float step = Time::DeltaTime();
    // `Steer` takes the current rotation and returns the new one, and the step below goes along
    // that new heading. A speed of 4 over a 0.02 s frame moves the enemy 0.08 m.
    const Quat heading =
        Steering::Steer(activeRays, self.Position(), self.Rotation(), target.transform.Position(), kRayRise, step);
    // One placement for the turn and the step: each change of the root is passed on to every bone below.
    self.SetPositionAndRotation(self.Position() + heading * kForward * (movementSpeed * step), heading);
}

void Enemy::UpdateState(eState state) {
    // Repeated calls with the same state, as `Movement` makes each frame, stop here and do not
    // touch the animator.
    if (state == currentState) return;
    currentState = state;
    if (animator) animator->SetInteger(PARAMETER, static_cast<int>(state));
}

bool Enemy::IsAttack() const {
    return currentState == eState::Attack1 || currentState == eState::Attack2 || currentState == eState::Attack3;
}

void Enemy::Attack() {
    if (IsAttack()) return;
    // Cleared before the timer starts; only `TurnReadyAttack` sets it again, after `attackTimeout`
    // seconds of waiting.
    readyAttack = false;
    UpdateState(RandomAttack());
    Invoke("TurnReadyAttack", attackTimeout, [this] { TurnReadyAttack(); });
}

bool Enemy::OnMessage(const Message& message) {
    return AnswerAttackEvent(
        message, [this] { Damage(); }, [this] { NewAttack(); });
}

void Enemy::Damage() {
    IEnemyTarget* hero = player.Get();
    Object* heroObject = TargetObject(hero);
    // The event may arrive after the enemy has died or the hero's object has gone, so all three
    // are checked again.
    if (!hero || !heroObject || dead) return;
    const Vec3 position = GetTransform().Position();
    // The camera titan cannot be hurt from behind its facing.
    if (PlayerUpdate::SelectedSkin() == static_cast<int>(Skin::CameraTitan)) {
        auto* character = hero->KitCharacter();
        if (character && character->DirectionObject) {
            const Transform& facing = character->DirectionObject->transform;
            // With the hero at the origin facing +z, an enemy at z = -2 gives a product of -2 and
            // does no damage; one exactly to the side gives 0 and still hits.
            if (Dot(facing.Forward(), position - facing.Position()) < 0) return;
        }
    }
    // The hero may have moved since the attack began, so leaving the reach before the moment of
    // impact avoids the hit.
    if (Distance(position, heroObject->transform.Position()) <= static_cast<float>(attackDistance))
        hero->GetDamage(_damage, Owner());
}

void Enemy::NewAttack() {
    // Changes only the animator's integer. `currentState` keeps its earlier attack value, which is
    // enough for `IsAttack`.
    if (currentState != eState::Idle && animator) animator->SetInteger(PARAMETER, static_cast<int>(RandomAttack()));
}

}  // namespace Wavebreak
