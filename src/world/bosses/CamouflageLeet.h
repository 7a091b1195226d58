#pragma once

#include <string_view>

#include "world/bosses/Boss.h"

namespace Wavebreak {

/// The boss with two turrets. After its intro it walks toward the hero whenever it is out of reach, and in a fixed
/// rhythm (1.5 s without, 1 s with) turns to face the hero in its shooting pose; its shooting clip raises
/// `ShootFromTurrets`, which fires one aimed particle from each turret, and each particle that meets the hero hurts
/// it through the turret's `ParticleCol`. Its health and damage come from the template, scaled by the game level;
/// hits count once the intro is over.
class CamouflageLeet : public Copyable<CamouflageLeet, Boss> {
public:
    /// The animator's "State" values; `Jump` and `Movement` are never set.
    enum class eState { Idle = 0, Shoot = 1, Jump = 2, Movement = 3, Demo = 4 };
    static constexpr float kRestSeconds = 1.5f;
    static constexpr float kShootSeconds = 1;
    static constexpr std::string_view kTurretsEvent = "ShootFromTurrets";

    Ref<ParticleSystem> _leftParticle;
    Ref<ParticleSystem> _rightParticle;
    /// The shooting window of the rhythm is open.
    bool isAttack = false;

    CamouflageLeet() {
        _damage = 70;
        _maxHealth = 400;
        movementSpeed = 5;
        attackDistance = 6;
    }

    /// One frame of the shooting window: the shooting pose, turning toward the hero.
    void Attack();
    /// The rhythm of shooting windows, until the hero is dead.
    Routine ActiveCycle();
    /// Animation event of the shooting clip.
    void ShootFromTurrets();
    bool OnMessage(const Message& message) override;

protected:
    /// The common creation, then the scaled damage on both turrets' damage components.
    void OnCreate() override;
    void OnUpdate() override;
    Bases StatBases() const override { return {_maxHealth, _damage}; }
    bool TakesDamage() const override { return isActive(); }
    int DemoState() const override { return static_cast<int>(eState::Demo); }
    void BeginFight() override;

private:
    void SetState(eState state) { UpdateState(static_cast<int>(state)); }
};

}  // namespace Wavebreak
