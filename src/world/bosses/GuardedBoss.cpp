/*
 * Alternates open and attack phases in a routine, while the frame update acts on the flags it
 * sets. `isAttack` picks between attacking on the spot and closing in, and `isGodMod` decides
 * whether hits count.
 */
#include "world/bosses/GuardedBoss.h"

#include "engine/math/Vector.h"
#include "world/player/Player.h"

namespace Wavebreak {

void GuardedBoss::BeginFight() {
    SetIsActive(true);
    StartRoutine(ActiveCycle(), "ActiveCycle");
}

void GuardedBoss::Attack() {
    SetState(eState::Attack);
    TurnToHero();
}

Routine GuardedBoss::ActiveCycle() {
    while (true) {
        // Tested once per round, so a hero who dies just after the test is noticed up to 3 s
        // later. Leaving here skips the line that lowers the guard.
        if (const Player* hero = player.Get(); !hero || hero->IsDead()) {
            isAttack = false;
            SetState(eState::Idle);
            co_return;
        }
        // Both flags change with no wait between them, so `OnUpdate` cannot see an attack phase
        // with the guard down.
        isAttack = false;
        isGodMod = false;
        co_await WaitForSeconds{kOpenSeconds};
        isAttack = true;
        isGodMod = true;
        co_await WaitForSeconds{kAttackSeconds};
    }
}

void GuardedBoss::OnUpdate() {
    if (!isActive()) return;
    if (isAttack) {
        Attack();
        // Returning here keeps the boss on its spot and stops the code below from replacing the
        // attack pose.
        return;
    }
    const Object* hero = HeroObject();
    if (!hero) return;
    if (Distance(GetTransform().Position(), hero->transform.Position()) > static_cast<float>(attackDistance))
        Movement(static_cast<int>(eState::Movement));
    else
        SetState(eState::Idle);
}

}  // namespace Wavebreak
