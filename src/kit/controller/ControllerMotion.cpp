// Moving the character: the speed of the frame, the obstacle rays, the capsule's move and the root motion.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

constexpr float kMinLength = 1e-5f, kSlopeProbe = 10, kSlopeAhead = 1, kNormalLift = 2, kObstacleReach = 10;
constexpr float kTitanAhead = 2, kTitanProbe = 10, kTitanWallReach = 2.5f, kAimedWalkSpeed = 4;

/// Longer than 1 becomes unit length; very short becomes zero.
Vec3 Limit(Vec3 v, bool always) {
    const float length = Length(v);
    if (length <= kMinLength) return {0, 0, 0};
    return always || length > 1 ? v / length : v;
}

bool Solid(const RaycastHit& hit) {
    return !hit.collider || !hit.collider->IsTrigger();
}

}  // namespace

void Controller::ProcessMotion() {
    if (isPause) {
        ApplyMotion({0, 0, 0});
        return;
    }
    Transform& self = GetTransform();
    const bool lockedTopDown = TypeOfCamera == CameraType::TopDown && CameraParameters.lockCamera;
    const Transform* camera = CameraTransform();
    // The character has already turned toward the input, so the input is read in the camera's heading: in the
    // character's own frame it would be turned twice, and right would move backward.
    const Vec3 worldInput = TypeOfCamera != CameraType::TopDown && camera
                                ? Euler(0, camera->EulerAngles().y, 0) * directionVector
                                : self.TransformDirection(directionVector);
    if (!lockedTopDown) {
        const Transform& moveFrame = TypeOfCamera != CameraType::TopDown && isJump && camera ? *camera : self;
        MoveVector = moveFrame.TransformDirection(MoveVector);
        const Transform& rayFrame = TypeOfCamera != CameraType::TopDown && camera ? *camera : self;
        CheckCollisionVector = rayFrame.TransformDirection(CheckCollisionVector);
    }
    MoveVector = Limit(MoveVector, false);
    CheckCollisionVector = Limit(CheckCollisionVector, true);
    const float target = ControllerRules::MoveSpeed(ModeSpeeds(), MoveDirection, isSprint, isCrouch, speedDivider);
    CurrentSpeed = ControllerRules::EaseSpeed(CurrentSpeed, target, MoveDirection == Direction::Stationary,
                                              !Flag("OnFloor") || isJump, Time::DeltaTime());
    const bool wasBlocked = isObstacle;
    DetectObstacle();
    if (ControllerRules::IsTitan(SelectedSkin())) DetectTitanObstacle(wasBlocked);
    MoveVector = {MoveVector.x * CurrentSpeed, 0, MoveVector.z * CurrentSpeed};
    ApplyMotion(worldInput);
}

void Controller::DetectObstacle() {
    const int mask = Helper::LayerMask();
    float h0 = 0, h1 = 0;
    RaycastHit below;
    if (Object* hips = BodyObjects.Hips.Get();
        hips && Physics::Raycast(hips->transform.Position(), {0, -1, 0}, below, kSlopeProbe, uint32_t(mask))) {
        RaycastHit ahead;
        const Vec3 start = hips->transform.Position() + hips->transform.Forward() * kSlopeAhead;
        const RaycastHit& far = Physics::Raycast(start, {0, -1, 0}, ahead, kSlopeProbe, uint32_t(mask)) ? ahead : below;
        h1 = far.point.y + kNormalLift * far.normal.y;
        h0 = below.point.y + kNormalLift * below.normal.y;
    }
    const Vec3 position = GetTransform().Position();
    const Vec3 origin{position.x, position.y + headHeight, position.z};
    const Vec3 direction{CheckCollisionVector.x, h1 - h0, CheckCollisionVector.z};
    const float reach = kObstacleReach * Length(CheckCollisionVector);
    if (!Physics::Raycast(origin, direction, distanceInfo, reach, uint32_t(mask))) {
        isObstacle = false;
        return;
    }
    if (!Solid(distanceInfo)) return;
    const bool firstPerson = TypeOfCamera == CameraType::FirstPerson;
    isObstacle = ControllerRules::Obstructed(isObstacle, distanceInfo.distance, firstPerson);
    if (firstPerson && isObstacle) CurrentSpeed = 0;
}

void Controller::DetectTitanObstacle(bool wasBlocked) {
    Object* head = BodyObjects.Head.Get();
    if (!head) return;
    // While blocked the facing cannot change, so the way out is looked for along the input instead.
    const Vec3 input{CheckCollisionVector.x, 0, CheckCollisionVector.z};
    const bool useInput = wasBlocked && SqrLength(input) > 0;
    const Vec3 forward = useInput          ? Normalized(input)
                         : DirectionObject ? DirectionObject->transform.Forward()
                                           : GetTransform().Forward();
    const Vec3 headForward = useInput ? forward : head->transform.Forward();
    const Vec3 top = head->transform.Position();
    const uint32_t mask = uint32_t(Helper::LayerMask());
    RaycastHit ahead, under, wall;
    if (!Physics::Raycast(top + forward * kTitanAhead, {0, -1, 0}, ahead, kTitanProbe, mask)) return;
    if (!Physics::Raycast(top, {0, -1, 0}, under, kTitanProbe, mask)) return;
    const bool nearWall = Physics::Raycast(top, headForward, wall, kTitanWallReach, mask);
    isObstacle = ControllerRules::TitanBlocked(Solid(ahead), ahead.distance, under.distance, nearWall);
}

void Controller::ApplyMotion(Vec3 worldInput) {
    CharacterController* capsule = characterController.Get();
    const float dt = Time::DeltaTime();
    if (!isPause) {
        if (isObstacle) {
            SetFlag("Move", false);
            CanMove = false;
        } else {
            if (capsule) {
                switch (TypeOfCamera) {
                    case CameraType::TopDown:
                        if (!InState("Grenade_Throw")) capsule->Move(MoveVector * dt);
                        break;
                    case CameraType::FirstPerson: capsule->Move(MoveVector * dt); break;
                    case CameraType::ThirdPerson: {
                        const bool aimed = Flag("Aim") || isAlwaysTpAimEnabled;
                        const bool walksByCode = aimed && !isCrouch && !(InState("Melee") && Flag("Attack")) &&
                                                 !InState("Crouch Melee") && !Flag("Pause");
                        if (walksByCode || isJump)
                            capsule->Move(Vec3{worldInput.x, 0, worldInput.z} * (kAimedWalkSpeed * dt));
                        break;
                    }
                }
            }
            CanMove = true;
        }
    }
    if (capsule) capsule->Move({0, currentGravity * dt, 0});
}

void Controller::MoveByAnimation(CharacterController& capsule, const Animator& animator) {
    const Vec3 step = animator.Velocity() * Time::DeltaTime();
    const Vec3 before = GetTransform().Position();
    capsule.Move(step);
    // Climbing a step edge the capsule's round bottom spends part of the move on the rise. The stance foot stands
    // where the animation's full move would leave it, so the rest is walked on from the new height, or the foot
    // would slide back.
    const Vec3 moved = GetTransform().Position() - before;
    const Vec3 flat{step.x, 0, step.z};
    const float wanted = Length(flat);
    if (wanted <= kMinLength || moved.y <= kMinLength) return;
    const float done = Dot(Vec3{moved.x, 0, moved.z}, flat) / wanted;
    if (done < wanted) capsule.Move(flat * ((wanted - done) / wanted));
}

void Controller::OnAnimatorMove() {
    Animator* animator = anim.Get();
    if (!animator) return;
    // The character places itself in every mode; in first person the capsule alone moves it, so the walk clips'
    // own travel must not carry it forward as well.
    animator->rootMotionHandled = true;
    if (TypeOfCamera == CameraType::FirstPerson) return;
    animator->SetFloat("Speed Devider", TPspeedOffset / speedDivider);
    const bool byAnimation = !isJump && !animator->GetBool("Aim") && (!isAlwaysTpAimEnabled || CrouchWalking());
    if (!byAnimation) return;
    if (TypeOfCamera == CameraType::ThirdPerson) {
        animator->SetFloat("Speed Devider", runAnimSpeed);
        if (CharacterController* capsule = characterController.Get()) MoveByAnimation(*capsule, *animator);
    }
    if (TypeOfCamera != CameraType::TopDown) GetTransform().SetRotation(animator->RootRotation());
}

}  // namespace Halvorn::Brask::Scripts
