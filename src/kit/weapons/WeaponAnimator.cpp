// The weapon's reads and writes of its holder's animator, in a file of their own: the animator's headers cannot
// meet the input layer's.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {

// The animator is fetched again through the controller on each call, so nothing has to be
// refreshed when the weapon gets another holder.
Animator* WeaponController::CharacterAnimator() const {
    return Controller ? Controller->GetAnimator() : nullptr;
}

// The layer count is checked before the state is read: on an animator with two layers, a question
// about layer 2 answers false. Layer numbers must not be negative, as only the upper end is
// tested.
bool WeaponController::LayerInState(int layer, std::string_view state) const {
    const Animator* anim = CharacterAnimator();
    return anim && layer < anim->LayerCount() && anim->GetCurrentStateInfo(layer).IsName(state);
}

// A missing layer weighs 0, which SwitchAttack takes as a free upper body.
float WeaponController::LayerWeight(int layer) const {
    const Animator* anim = CharacterAnimator();
    return anim && layer < anim->LayerCount() ? anim->GetLayerWeight(layer) : 0;
}

void WeaponController::CrossFade(std::string_view state, float duration, int layer) {
    Animator* anim = CharacterAnimator();
    if (anim && layer < anim->LayerCount()) anim->CrossFade(state, duration, layer);
}

void WeaponController::SetAnimBool(std::string_view name, bool value) {
    if (Animator* anim = CharacterAnimator()) anim->SetBool(name, value);
}

// False can also mean that there is no animator. DetectObjects then stops at "HasWeaponTaken",
// while Aim takes the false "OnFloor" for a jump.
bool WeaponController::AnimBool(std::string_view name) const {
    const Animator* anim = CharacterAnimator();
    return anim && anim->GetBool(name);
}

void WeaponController::SetAnimFloat(std::string_view name, float value) {
    if (Animator* anim = CharacterAnimator()) anim->SetFloat(name, value);
}

float WeaponController::AnimFloat(std::string_view name) const {
    const Animator* anim = CharacterAnimator();
    return anim ? anim->GetFloat(name) : 0;
}

}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts::WeaponsHelper {

// AutomaticReload passes this on as the reload time, so a missing clip gives a wait of 0.
float ClipLength(const ClipPtr& clip) {
    return clip ? clip->length : 0;
}

int GetRandomIndex(const std::vector<ClipPtr>& clips, int& lastAttackAnimationIndex) {
    return Helper::GetRandomIndex(lastAttackAnimationIndex, static_cast<int>(clips.size()));
}

// The event name must match exactly, including case.
bool HasAnimationCollidersEvent(const ClipPtr& clip) {
    if (!clip) return false;
    for (const AnimationEvent& event : clip->events)
        if (event.name == "MeleeColliders") return true;
    return false;
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
