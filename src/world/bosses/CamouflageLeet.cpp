/*
 * Runs a turret boss on two tracks that share `isAttack`: a routine opens and closes the shooting
 * window, and the frame update reads the flag to pose and turn. Walking depends on distance alone,
 * so it goes on in both halves of the rhythm. The shots come from neither track but from an
 * animation event passed to `OnMessage`.
 */
#include "world/bosses/CamouflageLeet.h"

#include "engine/render/effects/ParticleSystem.h"
#include "world/bosses/TurretShot.h"
#include "world/player/Player.h"

namespace Wavebreak {

void CamouflageLeet::OnCreate() {
    Boss::OnCreate();
    // `Arm` copies the number into each turret, so it must follow the common creation, and a later
    // change to `_damage` does not reach the turrets.
    for (const Ref<ParticleSystem>& turret : {_leftParticle, _rightParticle}) TurretShot::Arm(turret.Get(), _damage);
}

void CamouflageLeet::BeginFight() {
    SetIsActive(true);
    StartRoutine(ActiveCycle(), "ActiveCycle");
}

void CamouflageLeet::Attack() {
    SetState(eState::Shoot);
    TurnToHero();
}

Routine CamouflageLeet::ActiveCycle() {
    while (true) {
        // Cleared before the hero check, so that when the routine ends here `OnUpdate` no longer
        // calls `Attack`.
        isAttack = false;
        if (const Player* hero = player.Get(); !hero || hero->IsDead()) {
            SetState(eState::Idle);
            co_return;
        }
        co_await WaitForSeconds{kRestSeconds};
        isAttack = true;
        co_await WaitForSeconds{kShootSeconds};
    }
}

void CamouflageLeet::OnUpdate() {
    if (!isActive()) return;
    if (isAttack) Attack();
    const Object* hero = HeroObject();
    // At exactly `attackDistance` the boss stands. `kNoState` keeps the pose that `Attack` may
    // have set just above.
    if (hero && Distance(GetTransform().Position(), hero->transform.Position()) > static_cast<float>(attackDistance))
        Movement(kNoState);
}

void CamouflageLeet::ShootFromTurrets() {
    if (const Player* hero = player.Get()) TurretShot::Fire(_leftParticle.Get(), _rightParticle.Get(), *hero);
}

bool CamouflageLeet::OnMessage(const Message& message) {
    if (message.name != kTurretsEvent) return false;
    ShootFromTurrets();
    return true;
}

}  // namespace Wavebreak
