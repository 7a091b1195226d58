/*
 * Runs a shielded summoning phase followed by a melee phase. The `Spawn` routine makes parasites
 * in batches and writes poses straight to the animator, and `OnUpdate` reads those poses back
 * together with the spawner's count to see when the phase may end. From then on `isAllChildDeath`
 * stays set and each frame goes to `MeleeStep`.
 */
#include "world/bosses/Scientist.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneManager.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"
#include "world/player/Player.h"

namespace Wavebreak {

namespace {

constexpr int kHealthBase = 500;
constexpr int kDamageBase = 10;
constexpr float kSpeed = 6;
constexpr int kReach = 3;
/// Metres between the boss's capsule and a new parasite's centre, and degrees between the parasites of a batch.
constexpr float kSummonGap = 0.8f;
constexpr float kSummonFan = 40;

}  // namespace

Scientist::Scientist() {
    movementSpeed = kSpeed;
    attackDistance = kReach;
}

Boss::Bases Scientist::StatBases() const {
    return {kHealthBase, kDamageBase};
}

void Scientist::OnCreate() {
    enemySpawner = Scenes::FindAnyOf<EnemySpawner>();
    // Here `isActive` means the shield is up, the reverse of its role in `DefaultBosses`, so the
    // boss is shielded from creation.
    SetIsActive(true);
    MeleeBoss::OnCreate();
}

void Scientist::BeginFight() {
    StartRoutine(Spawn(), "Spawn");
}

Vec3 Scientist::SummonPoint(int index, int count) const {
    // Fanned out just clear of the boss's own capsule: a body made inside it is pushed out through the floor.
    const CapsuleCollider* capsule = Get<CapsuleCollider>();
    // Measured from the boss's centre: a capsule of radius 0.5 puts the parasites 1.3 away.
    const float clear = (capsule ? capsule->Radius() : 0) + kSummonGap;
    // Centres the fan on the forward direction: three parasites stand at -40, 0 and 40 degrees,
    // two at -20 and 20.
    const float degrees = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kSummonFan;
    const Transform& self = GetTransform();
    return self.Position() + AngleAxis(degrees, kUp) * self.Forward() * clear;
}

int Scientist::AnimatorState() const {
    const Animator* body = animator.Get();
    // Reads the animator because `Spawn` writes the rest pose there directly, while `currentState`
    // still holds the summoning state.
    return body ? body->GetInteger(PARAMETER) : currentState;
}

Routine Scientist::Spawn() {
    UpdateState(eState::Spawn);
    // Tested between batches only, so the total can be passed: with `_parasiteCount` 4, batches of
    // 3 and 2 make 5.
    while (currentParasiteCount < _parasiteCount) {
        co_await WaitForSeconds{kBeforeBatch};
        SummonBatch();
        // Opens the 3 s window in which `OnUpdate` may end the phase.
        if (animator) animator->SetInteger(PARAMETER, kRestPose);
        co_await WaitForSeconds{kAfterBatch};
        if (animator) animator->SetInteger(PARAMETER, kSummonPose);
    }
    // After the last batch the rest pose stays, so the phase can end whenever the count falls low
    // enough.
    if (animator) animator->SetInteger(PARAMETER, kRestPose);
}

void Scientist::SummonBatch() {
    const int count = Random::Range(kBatchMin, kBatchMax + 1);
    // Counted before the template check, so the loop in `Spawn` still reaches its total when there
    // is no template.
    currentParasiteCount += count;
    if (!_parasiteTemplate) return;
    for (int i = 0; i < count; ++i) {
        Object& parasite = Instantiate(_parasiteTemplate, SummonPoint(i, count));
        Enemy* enemy = parasite.Get<Enemy>();
        if (enemy && enemySpawner) enemy->SetData(player.Get(), *enemySpawner);
    }
}

void Scientist::OnUpdate() {
    const EnemySpawner* counter = enemySpawner.Get();
    // Without a spawner the count is 0, and the first rest pose is enough to end the phase.
    const int counted = counter ? counter->CurrentEnemyCount() : 0;
    if (State() == eState::Spawn && AnimatorState() == kRestPose && counted <= kPhaseEndsAt) {
        isAllChildDeath = true;
        SetIsActive(false);
    }
    // Not an else branch: the first melee step runs in the same frame in which the shield drops.
    if (isAllChildDeath) MeleeStep(kRayRise);
}

}  // namespace Wavebreak
