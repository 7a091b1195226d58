#pragma once

#include "world/bosses/Boss.h"

namespace Wavebreak {

/// The boss that walks up to the hero and hits with one of three attack clips, with a fixed pause after each start:
/// a wave enemy's chase and hit without the sight line and without a reach test when the hit lands. The clips raise
/// `Damage` at the impact and `NewAttack`, which does nothing here.
class MeleeBoss : public Boss {
public:
    /// The animator's "State" values; `Spawn` is the shielded boss's summoning pose.
    enum class eState { Idle = 0, Demo = 1, Spawn = 2, Movement = 3, Attack1 = 4, Attack2 = 5, Attack3 = 6 };

    float attackTimeout = 2;
    bool readyAttack = true;

    eState State() const { return static_cast<eState>(currentState); }
    void UpdateState(eState state) { Boss::UpdateState(static_cast<int>(state)); }
    /// Faces the hero, then starts the intro.
    void StartDemo(PlayerController* playerController, Player& hero) override;

    /// Starts a random attack unless one is showing, and allows the next `attackTimeout` seconds later.
    void Attack();
    bool IsAttack() const;
    void TurnReadyAttack() { readyAttack = true; }
    // Animation events of the attack clips.
    /// The hit lands on the hero wherever the hero is now.
    void Damage();
    void NewAttack() {}
    bool OnMessage(const Message& message) override;

protected:
    int DemoState() const override { return static_cast<int>(eState::Demo); }
    /// One frame of the fight: beyond reach the chase with the rays `rayRise` up, in reach an attack when ready or
    /// the walking pose standing still; then the turn toward the hero.
    void MeleeStep(float rayRise);
};

}  // namespace Wavebreak
