// The melee swing and the flamethrower: clips, damage volumes and the flame's particles and sound.
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "kit/AnimationClipOverrides.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/Spawn.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

/// The full-body swing plays faster than its clip.
constexpr float kFullBodySwingSpeed = 1.7f;
// Below this weight the upper-body layer hardly shows, so a third-person swing plays on the whole
// body: 0.05 counts as full body, 0.1 does not.
constexpr float kUpperBodyWeight = 0.1f;
constexpr float kQuickBlend = 0.02f, kMovingBlend = 0.3f;
constexpr int kBaseLayer = 0, kHandsLayer = 1, kUpperBodyLayer = 2;

// An index out of range gives a shared empty clip. It is static because callers keep the returned
// reference, which must not point at a temporary.
const WeaponsHelper::ClipPtr& At(const std::vector<WeaponsHelper::ClipPtr>& clips, int index) {
    static const WeaponsHelper::ClipPtr none;
    return index >= 0 && size_t(index) < clips.size() ? clips[size_t(index)] : none;
}

void SetCollider(const Ref<BoxCollider>& collider, bool on) {
    if (collider) collider->SetEnabled(on);
}

}  // namespace

// Does two jobs: puts the chosen clips into the controller's override table and returns how long
// the swing lasts. The indices must already be picked, and Controller must not be null. The table
// still has to be applied to the animator by the caller.
float WeaponController::MeleeClipLength() {
    const auto& attack = A();
    auto* overrides = Controller->ClipOverrides.get();
    const CameraType camera = Controller->TypeOfCamera;
    const bool fullBody = camera == CameraType::ThirdPerson && LayerWeight(kUpperBodyLayer) < kUpperBodyWeight;
    if (fullBody) {
        const auto& standing = At(attack.tpAttacks, animationIndex);
        const auto& crouching = At(attack.tpCrouchAttacks, crouchAnimationIndex);
        // Standing and crouching clips are both replaced, whichever is about to play; only the
        // returned length depends on isCrouch. An empty clip leaves the earlier entry in place.
        if (overrides && standing) overrides->Set("_FullbodyMeleeAttack", standing);
        if (overrides && crouching) overrides->Set("_FullbodyCrouchMeleeAttack", crouching);
        // The faster playback shortens the real duration: a 3.4 s clip is over after 3.4 / 1.7 = 2
        // s.
        return WeaponsHelper::ClipLength(Controller->isCrouch ? crouching : standing) / kFullBodySwingSpeed;
    }
    // Third person with a weighted upper-body layer lands here too and shares the tdAttacks list
    // with the top-down view.
    const auto& clip = At(camera == CameraType::FirstPerson ? attack.fpAttacks : attack.tdAttacks, animationIndex);
    if (overrides && clip) overrides->Set("_WeaponAttack", clip);
    return WeaponsHelper::ClipLength(clip);
}

// Picks a clip, installs it, starts the animation, then opens the damage volume and restarts the
// timers. The end of the swing is handled by MeleeAttackOff.
void WeaponController::MeleeAttack() {
    if (!Controller) return;
    auto& attack = A();
    const CameraType camera = Controller->TypeOfCamera;
    // Must stay the same test as in MeleeClipLength, or the clip installed there and the state
    // started here would belong to different swings.
    const bool fullBody = camera == CameraType::ThirdPerson && LayerWeight(kUpperBodyLayer) < kUpperBodyWeight;
    // A multiplayer weapon neither waits for the timer nor picks at random; it plays the indices
    // it already holds.
    if (!isMultiplayerWeapon) {
        if (rateOfAttackTimer <= attack.RateOfAttack) return;
        if (camera == CameraType::FirstPerson) {
            animationIndex = WeaponsHelper::GetRandomIndex(attack.fpAttacks, lastAttackAnimationIndex);
        } else if (fullBody) {
            animationIndex = WeaponsHelper::GetRandomIndex(attack.tpAttacks, lastAttackAnimationIndex);
            crouchAnimationIndex =
                WeaponsHelper::GetRandomIndex(attack.tpCrouchAttacks, lastCrouchAttackAnimationIndex);
        } else {
            animationIndex = WeaponsHelper::GetRandomIndex(attack.tdAttacks, lastAttackAnimationIndex);
        }
    }
    // Has to precede ApplyTo below, since this call fills the override table that ApplyTo hands to
    // the animator.
    rateOfAttackLimit = MeleeClipLength();
    if (Controller->ClipOverrides && Controller->GetAnimator())
        Controller->ClipOverrides->ApplyTo(*Controller->GetAnimator());
    if (camera == CameraType::FirstPerson) {
        CrossFade("Attack", 0, kHandsLayer);
    } else if (fullBody) {
        const bool still = LayerInState(kBaseLayer, "Main Idle") || LayerInState(kBaseLayer, "Crouch_Idle");
        // From an idle pose the swing blends in over 0.02, from movement over 0.3 and from other
        // states at once.
        const float blend = still ? kQuickBlend : (AnimBool("Move") ? kMovingBlend : 0);
        CrossFade(Controller->isCrouch ? "Crouch Melee" : "Melee", blend, kBaseLayer);
    }
    SetAnimBool("Attack", true);
    // For a multiplayer weapon the swing is only shown: its damage volume is not opened here and
    // its timers do not change.
    if (isMultiplayerWeapon) return;
    uiButtonAttack = false;
    const auto& swing =
        fullBody ? At(Controller->isCrouch ? attack.tpCrouchAttacks : attack.tpAttacks,
                      Controller->isCrouch ? crouchAnimationIndex : animationIndex)
                 : At(camera == CameraType::FirstPerson ? attack.fpAttacks : attack.tdAttacks, animationIndex);
    // A clip with its own collider event decides when the volume opens. For the others it opens
    // now and stays open until it is switched off, as MeleeAttackOff does.
    if (!WeaponsHelper::HasAnimationCollidersEvent(swing)) SetCollider(attack.AttackCollider, true);
    rateOfAttackTimer = 0;
    activateMeleeTimer = true;
}

// Closes the volume whether the swing or a clip event opened it, and clears the timer flag that
// MeleeAttack set.
void WeaponController::MeleeAttackOff() {
    SetCollider(A().AttackCollider, false);
    activateMeleeTimer = false;
    SetAnimBool("Attack", false);
    SetAnimBool("Pause", false);
}

void WeaponController::FireAttack() {
    if (isReloadEnabled) return;
    auto& attack = A();
    SetAnimBool("Attack", true);
    // The flag marks a flame already burning, so the animation and looping sound start once and
    // are not restarted by the following calls.
    if (!attackAudioPlay) {
        CrossFade("Attack", 0, kHandsLayer);
        AudioSource* audio = Audio();
        if (attack.AttackAudio && audio) {
            audio->clip = attack.AttackAudio;
            audio->loop = true;
            audio->Play();
            attackAudioPlay = true;
        } else {
            Log::Warning("(Weapon) <color=yellow>Missing component</color> [AttackAudio].");
        }
    }
    if (attack.AttackSpawnPoint && !attack.attackEffects.empty()) {
        // Fuel is counted in seconds of fire, which is why ammo is fractional: 50 calls at 0.02 s
        // each use up 1 unit. This relies on one call per frame.
        attack.curAmmo -= Time::DeltaTime();
        const Transform& point = attack.AttackSpawnPoint->transform;
        // Each call spawns a new copy of every effect at the nozzle, so the flame is made of many
        // short-lived pieces left along the path of the weapon.
        for (const auto& effect : attack.attackEffects)
            if (effect) Spawn::Copy(effect->Owner(), point.Position(), point.Rotation());
    } else {
        Log::Error(
            "(Weapon) <color=red>Missing components</color>: [AttackSpawnPoint] and/or [Fire_prefab]. Add it, "
            "otherwise the flamethrower won't attack.");
    }
    if (attack.AttackCollider)
        SetCollider(attack.AttackCollider, true);
    else
        Log::Error(
            "(Weapon) <color=red>Missing components</color>: [FireCollider]. Add it, otherwise the flamethrower "
            "won't attack.");
}

void WeaponController::FireAttackOff() {
    // The flag keeps this from stopping other sounds on the shared source when no flame was
    // burning.
    if (A().AttackAudio && attackAudioPlay) {
        attackAudioPlay = false;
        if (AudioSource* audio = Audio()) audio->Stop();
    }
    SetCollider(A().AttackCollider, false);
}

}  // namespace Halvorn::Brask::Scripts
