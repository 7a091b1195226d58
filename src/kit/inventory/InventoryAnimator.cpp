// The inventory's reads and writes of the character's animator, in a file of their own (the animator's headers
// cannot meet the input layer's): the weapon's clips, the layer blends, the hand, finger and head IK.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "kit/AnimationClipOverrides.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;
using Type = WeaponsHelper::TypeOfAttack;

constexpr int kUpperLayer = 1, kHandsLayer = 2, kComplementLayer = 3;
// The rate is per second: each step covers rate times frame time of the gap still left, and a gap
// under the snap value ends the blend. At 60 frames a second a step closes a sixth of the gap, so
// going from 0 to 1 takes 13 steps, about 0.22 s.
constexpr float kLayerBlendRate = 10, kLayerSnap = 0.1f;
// Bool parameters that ResetAnimatorParameters clears together. A name must match the animator's
// parameter exactly, and a switch left out of this list keeps its value through a reset.
constexpr std::string_view kWeaponSwitches[] = {
    "Aim", "TakeWeapon", "Attack", "Reload", "Pause", "HasWeaponTaken", "CanWalkWithWeapon", "NoWeapons"};

}  // namespace

void InventoryManager::SetAnimBool(std::string_view name, bool value) {
    if (Animator* anim = Controller ? Controller->GetAnimator() : nullptr) anim->SetBool(name, value);
}

bool InventoryManager::AnimBool(std::string_view name) const {
    const Animator* anim = Controller ? Controller->GetAnimator() : nullptr;
    return anim && anim->GetBool(name);
}

// A missing animator or a layer past the last one reads as not being in the state, so callers need
// no check of their own but cannot tell the two cases apart.
bool InventoryManager::LayerInState(int layer, std::string_view state) const {
    const Animator* anim = Controller ? Controller->GetAnimator() : nullptr;
    return anim && layer < anim->LayerCount() && anim->GetCurrentStateInfo(layer).IsName(state);
}

float InventoryManager::LayerWeight(int layer) const {
    const Animator* anim = Controller ? Controller->GetAnimator() : nullptr;
    return anim && layer < anim->LayerCount() ? anim->GetLayerWeight(layer) : 0;
}

void InventoryManager::SetLayerWeight(int layer, float weight) {
    Animator* anim = Controller ? Controller->GetAnimator() : nullptr;
    if (anim && layer < anim->LayerCount()) anim->SetLayerWeight(layer, weight);
}

void InventoryManager::CrossFadeLayer(std::string_view state, float duration, int layer) {
    Animator* anim = Controller ? Controller->GetAnimator() : nullptr;
    if (anim && layer < anim->LayerCount()) anim->CrossFade(state, duration, layer);
}

// Arms and hands start the same state at time 0 in one call, which keeps the two layers on the
// same frame of the clip. There is no blend; CrossFadeUpperLayers is the blended counterpart.
void InventoryManager::PlayOnUpperLayers(std::string_view state) {
    Animator* anim = Controller ? Controller->GetAnimator() : nullptr;
    if (!anim) return;
    for (int layer : {kUpperLayer, kHandsLayer})
        if (layer < anim->LayerCount()) anim->Play(state, layer, 0);
}

void InventoryManager::CrossFadeUpperLayers(std::string_view state, float duration) {
    CrossFadeLayer(state, duration, kUpperLayer);
    CrossFadeLayer(state, duration, kHandsLayer);
}

// Only the override table changes here; the animator sees the clip once ApplyOverrides runs. A
// null clip is skipped, so the slot keeps whatever clip it had before.
void InventoryManager::ApplyOverride(std::string_view slot, const WeaponsHelper::ClipPtr& clip) {
    if (clip && Controller && Controller->ClipOverrides) Controller->ClipOverrides->Set(slot, clip);
}

void InventoryManager::ApplyOverrides() {
    Animator* anim = Controller ? Controller->GetAnimator() : nullptr;
    if (anim && Controller->ClipOverrides) Controller->ClipOverrides->ApplyTo(*anim);
}

void InventoryManager::FistClipToSlot(const WeaponsHelper::ClipPtr& clip, bool thirdPerson) {
    ApplyOverride(thirdPerson ? "_FullbodyMeleeAttack" : "_WeaponAttack", clip);
    ApplyOverrides();
}

// Fills the clip slots for the current attack, pushes them to the animator in one go and then
// schedules the take. With changeAttack the weapon stays the same, so its walk, run and take clips
// are left as they are.
void InventoryManager::SetWeaponAnimations(bool changeAttack, CameraType cameraType) {
    const WeaponsHelper::Attack* attack = Attack();
    if (!attack) return;
    // An empty list yields null, which ApplyOverride ignores, so a grenade without crouch clips
    // leaves that slot unchanged.
    const auto first = [](const ClipList& clips) { return clips.empty() ? nullptr : clips.front(); };
    if (attack->AttackType == Type::Bullets) {
        SetAnimation(attack->currentBulletType, "_WeaponAttack", cameraType);
    } else if (attack->AttackType == Type::Grenade) {
        // A grenade loads the third-person and first-person slots together, whatever cameraType
        // says; the other attacks load one list chosen by the camera.
        ApplyOverride("_GrenadeFullBody", first(attack->tpAttacks));
        ApplyOverride("_GrenadeCrouchFullBody", first(attack->tpCrouchAttacks));
        ApplyOverride("_WeaponAttack", first(attack->fpAttacks));
    } else {
        SetAnimation(0, "_WeaponAttack", cameraType);
    }
    const WeaponsHelper::WeaponAnimation& clips = WeaponController->weaponAnimations;
    ApplyOverride("_WeaponIdle", clips.idle);
    if (attack->AttackType != Type::Melee && attack->AttackType != Type::Grenade)
        ApplyOverride("_WeaponReload", attack->reloadAnimation);
    if (!changeAttack) {
        ApplyOverride("_WeaponWalk", clips.fpWalk);
        ApplyOverride("_WeaponRun", clips.fpRun);
        ApplyOverride("_TakeWeapon", clips.take);
    }
    ApplyOverrides();
    // This must follow ApplyOverrides: the routine raises TakeWeapon, and the clips that state
    // plays have to be in place by then.
    StartRoutine(SetAnimParameters(), "SetAnimParameters");
}

// The camera picks the clip list and the index picks the clip. An index outside the list changes
// nothing: index 1 with a single clip leaves the slot's earlier clip in place. The caller still
// has to run ApplyOverrides.
void InventoryManager::SetAnimation(int index, std::string_view slot, CameraType cameraType) {
    const WeaponsHelper::Attack* attack = Attack();
    if (!attack) return;
    const ClipList* clips = cameraType == CameraType::ThirdPerson   ? &attack->tpAttacks
                            : cameraType == CameraType::FirstPerson ? &attack->fpAttacks
                            : cameraType == CameraType::TopDown     ? &attack->tdAttacks
                                                                    : nullptr;
    if (clips && index >= 0 && size_t(index) < clips->size()) ApplyOverride(slot, (*clips)[size_t(index)]);
}

void InventoryManager::SetHandsAnimations() {
    ApplyOverride("_WeaponIdle", HandsIdle);
    ApplyOverride("_WeaponWalk", HandsWalk);
    ApplyOverride("_WeaponRun", HandsRun);
    ApplyOverrides();
}

void InventoryManager::ResetAnimatorParameters() {
    for (std::string_view name : kWeaponSwitches) SetAnimBool(name, false);
}

Routine InventoryManager::ChangeAnimatorLayers(int value) {
    const float target = float(value);
    // Taking a weapon, the arms layer fills in what the hand layer has not yet taken from the first step on: the IK
    // pass that matches them runs after this frame's pose, which would otherwise show the arms of the whole-body
    // state (spread wide in a jump) with the weapon already in hand.
    const bool taking = value > 0;
    while (true) {
        const float weight = LayerWeight(kHandsLayer);
        if (std::abs(weight - target) < kLayerSnap) break;
        // The clamp matters on slow frames: above 0.1 s the factor would pass 1 and the weight
        // would overshoot the target.
        SetLayerWeight(kHandsLayer,
                       weight + (target - weight) * std::clamp(kLayerBlendRate * Time::DeltaTime(), 0.f, 1.f));
        if (taking) MatchArmsLayer();
        co_await NextFrame{};
    }
    // The loop stops just short of the target, so the exact weight is set here, and the arms are
    // matched once more because the hand weight has changed since the last match.
    SetLayerWeight(kHandsLayer, target);
    if (taking) MatchArmsLayer();
}

// The switch is raised only after two ends of frame, which leaves the animator time between the
// new overrides and the take transition.
Routine InventoryManager::SetAnimParameters() {
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    SetAnimBool("TakeWeapon", true);
}

}  // namespace Halvorn::Brask::Scripts
