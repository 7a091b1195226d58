#pragma once

#include "world/bosses/Boss.h"

namespace Wavebreak {

/// A boss that fights in a fixed rhythm after its intro: 2 s open, walking toward the hero and open to hits, then
/// 1 s standing, turned to the hero and firing from its attack clip while hits do nothing. Until the first open phase
/// it cannot be hurt at all. When the hero is dead the rhythm ends at its next turn with the boss idle, still
/// guarded, and it keeps walking toward the hero or standing beside it.
class GuardedBoss : public Boss {
public:
    /// The animator's "State" values.
    enum class eState { Idle = 0, Demo = 1, Movement = 2, Attack = 3 };
    static constexpr float kOpenSeconds = 2;
    static constexpr float kAttackSeconds = 1;

    /// The attack phase is on.
    bool isAttack = false;
    /// Hits are ignored.
    bool isGodMod = true;

    /// One frame of the attack phase: the attack pose, turning toward the hero.
    void Attack();
    /// The open and attack phases, repeated until the hero is dead.
    Routine ActiveCycle();

protected:
    void OnUpdate() override;
    bool TakesDamage() const override { return !isGodMod; }
    int DemoState() const override { return static_cast<int>(eState::Demo); }
    void BeginFight() override;

private:
    void SetState(eState state) { UpdateState(static_cast<int>(state)); }
};

}  // namespace Wavebreak
