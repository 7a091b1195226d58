// The attack cadence of the Attack state: aim, rate, ammunition and reload, and melee swings.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "kit/ai/AIAttack.h"
#include "kit/ai/AIController.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Paces attacks with one timer, rateOfAttack, and sends each ready attack to Fire or MeleeSwing.
// When a reloading weapon runs empty, Fire starts a coroutine that waits a second and calls
// Reload, which refills the ammunition and hands over to aiAttack's own reload timeout. Animator
// flags such as Attack and Reload also serve as state that later calls test.
constexpr int kHandsLayer = 1;
constexpr float kReloadWait = 1;

}  // namespace

void AIController::AttackBehaviour() {
    const bool fire = A().AttackType == AIHelper::AttackTypes::Fire;
    const bool melee = A().AttackType == AIHelper::AttackTypes::Melee;
    // A bot fires only at a target of its own, and with a melee attack only within its attack zone.
    const bool botMayFire = !multiplayerBot || (currentMultiplayerTarget && (!melee || inAttackZone));
    // Losing permission to attack also clears the flags and flames left from earlier frames.
    if (!canAttack || !botMayFire) {
        if (Flag("Attack")) SetFlag("Attack", false);
        if (Flag("Aim")) SetFlag("Aim", false);
        if (fire && aiAttack) aiAttack->DisableFireColliders();
        return;
    }
    SetFlag("Aim", true);
    // Time spent in the attack animation does not count toward the next attack.
    if (!Layer0Is({"Attack"})) rateOfAttack += Time::DeltaTime();
    if (rateOfAttack < A().RateOfAttack) {
        if (Flag("Attack")) SetFlag("Attack", false);
        if (fire && aiAttack) aiAttack->DisableFireColliders();
        return;
    }
    // Ready, but holding fire keeps the timer where it is.
    if ((!melee && targetOutOfSight) || notSeeTarget) return;
    // Reset before the attack, so a swing that MeleeSwing declines still costs a full interval.
    rateOfAttack = 0;
    if (melee)
        MeleeSwing();
    else
        Fire();
}

void AIController::Fire() {
    AIHelper::EnemyAttack& attack = A();
    const bool reloading =
        anim && anim->LayerCount() > kHandsLayer && anim->GetCurrentStateInfo(kHandsLayer).IsName("Reload");
    // Weapons without reload ignore the ammunition count.
    const bool allowed = !attack.UseReload || (attack.CurrentAmmo > 0 && !reloading && !Flag("Reload"));
    if (allowed && aiAttack) {
        aiAttack->Attack(attack);
        if (attack.AttackType == AIHelper::AttackTypes::Fire)
            SetFlag("Attack", true);
        else if (isHuman && anim && anim->LayerCount() > kHandsLayer)
            anim->Play("Attack", kHandsLayer, 0);
    }
    // Tested after the attack, so one that leaves the count at zero begins the reload at once.
    if (!attack.UseReload || attack.CurrentAmmo > 0) return;
    if (Flag("Covers State")) canAttack = false;
    // Fire can come here again during the wait, and the check keeps a second reload from starting.
    if (!IsRunning(reloadRoutine)) reloadRoutine = StartRoutine(ReloadTimeout(), "ReloadTimeout");
}

void AIController::MeleeSwing() {
    const auto& swings = A().MeleeAttackAnimations;
    // A new swing must not replace the clip of one still playing.
    if (swings.empty() || Layer0Is({"Attack"}) || Flag("Attack")) return;
    const AIHelper::Clip& clip = swings[Random::Range(0, static_cast<int>(swings.size()))];
    // A clip with no collider event of its own gets MeleeAttack called from here.
    if (!WeaponsHelper::HasAnimationCollidersEvent(clip) && aiAttack) aiAttack->MeleeAttack(false);
    if (anim) {
        ClipOverrides.Set("_EnemyAttack", clip);
        ClipOverrides.ApplyTo(*anim);
    }
    SetFlag("Attack", true);
}

void AIController::Reload() {
    reloadRoutine = {};
    SetFlag("Reload", true);
    SetFlag("Attack", false);
    // The count is full at once, but the Reload flag raised above keeps Fire from attacking until
    // it is lowered.
    A().CurrentAmmo = A().InventoryAmmo;
    if (aiAttack) aiAttack->StartRoutine(aiAttack->ReloadTimeout(), "ReloadTimeout");
}

Routine AIController::ReloadTimeout() {
    co_await WaitForSeconds{kReloadWait};
    Reload();
}

// Returns true only for the two sound messages handled here.
bool AIController::OnMessage(const Message& message) {
    if (message.name == "PlayStepSound") {
        PlayStepSound(message.number);
        return true;
    }
    if (message.name != "PlayAttackSound") return false;
    PlayAttackSound();
    return true;
}

void AIController::PlayAttackSound() {
    // The weapon's source takes precedence; a weapon without one stays silent rather than using
    // the enemy's own.
    AudioSource* source = weapon ? weapon->Get<AudioSource>() : audioSource.Get();
    if (source && A().AttackAudio) source->PlayOneShot(A().AttackAudio);
}

}  // namespace Halvorn::Brask::Scripts
