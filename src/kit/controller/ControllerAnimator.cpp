// The controller's reads and writes of its animator, kept in one file of their own: the animator's headers cannot
// meet the input layer's.
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "kit/AnimationClipOverrides.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr int kBaseLayer = 0;

/// The layer-0 states in which the character walks crouched.
constexpr std::string_view kCrouchWalkStates[] = {
    "Crouch_Walk_Forward", "Crouch_Start_180_L",   "Crouch_Start_90_L", "Crouch_Start_90_R",
    "Crouch_Start_180_R",  "Crouch_Start_Forward", "Crouch_Stop_L",     "Crouch_Stop_R",
};

}  // namespace

Animator* Controller::GetAnimator() const {
    return anim.Get();
}

bool Controller::InState(std::string_view state) const {
    return anim && anim->GetCurrentStateInfo(kBaseLayer).IsName(state);
}

bool Controller::Flag(std::string_view name) const {
    return anim && anim->GetBool(name);
}

void Controller::SetFlag(std::string_view name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void Controller::SetFloat(std::string_view name, float value) {
    if (anim) anim->SetFloat(name, value);
}

float Controller::GetFloat(std::string_view name) const {
    return anim ? anim->GetFloat(name) : 0;
}

bool Controller::CrouchWalking() const {
    for (std::string_view state : kCrouchWalkStates)
        if (InState(state)) return true;
    return false;
}

}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts {

void Controller::ResetAnimator() {
    if (!anim) anim = Owner().Get<Animator>();
    if (!anim) return;
    anim->Rebind();
    if (characterAnimatorController) anim->SetController(characterAnimatorController);
    ClipOverrides = std::make_shared<Helper::AnimationClipOverrides>();
    ClipOverrides->GetOverrides(*anim);
    if (TypeOfCamera == CharacterHelper::CameraType::FirstPerson) anim->Play("Walk", kBaseLayer);
}

}  // namespace Halvorn::Brask::Scripts
