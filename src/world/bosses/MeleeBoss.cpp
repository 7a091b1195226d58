/*
 * Drives a melee fight one frame at a time: `MeleeStep` chases, attacks or waits according to
 * distance and `readyAttack`. `Attack` clears that flag and a timer sets it again. The damage
 * itself is dealt later, when the clip's event arrives through `OnMessage`.
 */
#include "world/bosses/MeleeBoss.h"

#include "engine/core/Random.h"
#include "world/enemies/AttackEvents.h"
#include "world/player/Player.h"

namespace Wavebreak {

namespace {

// The attack states directly follow `Movement` in `eState`, and `Attack` relies on that. A new
// clip needs the next enum value and a place in `IsAttack`.
constexpr int kAttackCount = 3;

}  // namespace

void MeleeBoss::StartDemo(PlayerController* playerController, Player& hero) {
    // Set first because `FaceHero` finds the hero through this field.
    player = &hero;
    FaceHero();
    Boss::StartDemo(playerController, hero);
}

void MeleeBoss::MeleeStep(float rayRise) {
    const Object* hero = HeroObject();
    if (!hero) return;
    if (Distance(GetTransform().Position(), hero->transform.Position()) > static_cast<float>(attackDistance)) {
        Movement(static_cast<int>(eState::Movement), rayRise);
        return;
    }
    if (readyAttack)
        Attack();
    else
        UpdateState(eState::Movement);
    TurnToHero();
}

bool MeleeBoss::IsAttack() const {
    return State() == eState::Attack1 || State() == eState::Attack2 || State() == eState::Attack3;
}

void MeleeBoss::Attack() {
    if (IsAttack()) return;
    readyAttack = false;
    // The upper bound is exclusive, so this gives 1 to 3; added to `Movement` (3) it yields states
    // 4 to 6.
    const int pick = Random::Range(1, kAttackCount + 1);
    Boss::UpdateState(static_cast<int>(eState::Movement) + pick);
    // The pause counts from the start of the attack, not from the end of its clip.
    Invoke("TurnReadyAttack", attackTimeout, [this] { TurnReadyAttack(); });
}

void MeleeBoss::Damage() {
    // An event that arrives after the boss has died does no harm.
    if (Player* hero = player.Get(); hero && !IsDead()) hero->GetDamage(_damage, Owner());
}

bool MeleeBoss::OnMessage(const Message& message) {
    return AnswerAttackEvent(
        message, [this] { Damage(); }, [this] { NewAttack(); });
}

}  // namespace Wavebreak
