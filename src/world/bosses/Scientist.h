#pragma once

#include "engine/scene/Scene.h"
#include "world/bosses/MeleeBoss.h"
#include "world/player/BossTargets.h"

namespace Wavebreak {

class EnemySpawner;

/// The boss that fights in two phases. After the intro it stands and summons parasites in batches of 2 or 3, every
/// 4 s, while its shield holds (`isActive` true: hits and aim pass it by); once the animator rests between batches
/// with at most two counted enemies alive, the shield drops for good and it fights as the melee boss does. The
/// wave spawner counts the parasites, which appear fanned out before it. It goes on summoning until its total is
/// reached, and attacks even a fallen hero.
class Scientist : public Copyable<Scientist, MeleeBoss>, public ShieldedBoss {
public:
    /// The summoning pose and the rest pose between batches, written to the animator directly.
    static constexpr int kSummonPose = static_cast<int>(eState::Spawn);
    static constexpr int kRestPose = static_cast<int>(eState::Idle);
    /// The phase ends while no more than this many counted enemies live.
    static constexpr int kPhaseEndsAt = 2;
    static constexpr int kBatchMin = 2;
    static constexpr int kBatchMax = 3;
    static constexpr float kBeforeBatch = 1;
    static constexpr float kAfterBatch = 3;

    int _parasiteCount = 0;
    Template _parasiteTemplate;
    Ref<EnemySpawner> enemySpawner;
    bool isAllChildDeath = false;
    int currentParasiteCount = 0;

    Scientist();
    bool Shielded() const override { return isActive(); }
    /// The summoning routine, started when the intro ends.
    Routine Spawn();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    Bases StatBases() const override;
    bool TakesDamage() const override { return !isActive(); }
    void BeginFight() override;

private:
    void SummonBatch();
    /// Where the `index`th parasite of a batch of `count` appears, on the ground before the boss.
    Vec3 SummonPoint(int index, int count) const;
    int AnimatorState() const;
};

}  // namespace Wavebreak
