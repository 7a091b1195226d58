// Feet on the ground: the ground probes of every physics step, and the feet IK weights and goals of the IK pass,
// which follow the jump.
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/ik/IKHelper.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

constexpr int kBaseLayer = 0;

constexpr std::string_view kJumpStates[] = {"Jumple_Idle",    "Jump_Movemement_L",   "Falling Loop",
                                            "Jump_Land_Hard", "Jump_Land_Walk Loop", "Start Falling"};

}  // namespace

void Controller::OnFixedUpdate() {
    if (isRemoteCharacter) return;
    IKHelper::AdjustFeetTarget(*this, "right");
    IKHelper::AdjustFeetTarget(*this, "left");
    IKHelper::FeetPositionSolver(*this, "right");
    IKHelper::FeetPositionSolver(*this, "left");
}

void Controller::OnAnimatorIK(int layer) {
    Animator* animator = anim.Get();
    if (!animator) return;
    IKVariables.LastPelvisPosition = animator->BodyPosition().y;
    if (layer != kBaseLayer || isRemoteCharacter) return;
    if (TypeOfCamera == CameraType::FirstPerson) {
        if (!isJump) SmoothIKSwitch = 1;
    } else {
        bool jumpState = false;
        for (std::string_view state : kJumpStates) jumpState = jumpState || InState(state);
        SmoothIKSwitch = ControllerRules::FeetWeight(SmoothIKSwitch, isJump && jumpState, Time::DeltaTime());
    }
    animator->SetIKPositionWeight(IKGoal::RightFoot, SmoothIKSwitch);
    animator->SetIKRotationWeight(IKGoal::RightFoot, animator->GetFloat("RightFoot"));
    IKHelper::MoveFeetToIkPoint(*this, "right");
    animator->SetIKPositionWeight(IKGoal::LeftFoot, SmoothIKSwitch);
    animator->SetIKRotationWeight(IKGoal::LeftFoot, animator->GetFloat("LeftFoot"));
    IKHelper::MoveFeetToIkPoint(*this, "left");
    // The goals are placed; the animated legs are nearly straight, so a foot over lower ground reaches it only
    // once the pelvis comes down.
    IKHelper::LowerPelvis(*animator, IKVariables.LastRightFootPosition, IKVariables.LastLeftFootPosition,
                          SmoothIKSwitch);
}

}  // namespace Halvorn::Brask::Scripts
