// Body aim after the updates, root motion into the agent, ground snap and the hand-driven off-mesh jump.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Fits the body to what the animator and the navigation agent are doing. The late update bends the
// spine toward the target and then gathers attention, while the animator callback decides whether
// the clip or the agent moves the enemy, corrects its height and sets its speed. A coroutine takes
// over on off-mesh links. Two flags carry state between frames: adjustAgentPosition tells that the
// agent has control, and playStartLinkAnimation that a jump has begun.
constexpr float kLimitEase = 2;
constexpr float kTurnAngle = 45;
constexpr float kRootAngularSpeed = 120;
constexpr float kTurningRunSpeed = 2;
constexpr float kSnapLift = 2, kSnapReach = 5;
constexpr float kJumpEndFade = 0.01f;
/// A bot aims this far above its target's feet.
constexpr float kBotAimRise = 1;

// The fraction is clamped, so a long frame lands on the target instead of overshooting it.
float Ease(float value, float target, float rate) {
    return Lerp(value, target, std::clamp(rate, 0.0f, 1.0f));
}

}  // namespace

// Fire is aimed at the target's root position, as is any attack when the target has no top body
// object.
Vec3 AIController::AimPointOf(const Controller& target) const {
    if (A().AttackType == AIHelper::AttackTypes::Fire || !target.BodyObjects.TopBody)
        return target.GetTransform().Position();
    return target.BodyObjects.TopBody->transform.Position();
}

void AIController::OnLateUpdate() {
    BodyAim();
    PlaceBlip();
    // Bots and enemies without a zone still aim and move their blip, but gather no attention here.
    if (multiplayerBot || !aiArea) return;
    CalculateAttentionValueBasedOnVisiblePlayers();
    CalculateAttentionValueBasedOnAudiblePlayers();
    CalculateAttentionValueBasedOnNearPlayers();
}

void AIController::BodyAim() {
    // A humanoid with an animator must supply a spine bone; if it has none, spine stays null and
    // the method stops. Other bodies use genericAvatarBody.
    Object* spine = isHuman && anim ? nullptr : genericAvatarBody.Get();
    if (isHuman && anim)
        if (Transform* bone = anim->GetBoneTransform(HumanBone::Spine)) spine = &bone->Owner();
    if (!spine || !bodyDirectionObject || !directionObject) return;
    const auto type = A().AttackType;
    const bool melee = type == AIHelper::AttackTypes::Melee;
    const bool fire = type == AIHelper::AttackTypes::Fire;
    const bool hasPlayers = aiArea && !aiArea->allPlayersInScene.empty();
    // The closest target is preferred for attacks other than fire and melee, which stay on the
    // global target.
    const Controller* target = closestTarget && !fire && !melee ? closestTarget.Get() : globalTarget.Get();
    const Object* botTarget = currentMultiplayerTarget.Get();
    const bool aiming =
        botTarget || (hasPlayers && globalTarget && currentState == States::Attack && canAttack && !melee);
    const Transform& body = bodyDirectionObject->transform;
    const float dt = Time::DeltaTime();
    // The limits shrink unless the target is within reach and no listed animation is playing.
    bool relax = true;
    if (aiming && (botTarget || target)) {
        const Vec3 point = botTarget ? botTarget->transform.Position() + kUp * kBotAimRise : AimPointOf(*target);
        desiredBodyRotationAngle = Helper::AngleBetween(point - body.Position(), body);
        const bool animated =
            Layer0Is({"Covers Idle State", "Covers Left Rotate", "Covers Movement", "Walk", "Covers Right Rotate",
                      "Attack", "Find", "Damage Reaction", "Grenades Reaction"});
        // While one of these animations plays, targetOutOfSight keeps its last value.
        if (!animated) {
            // Measured against the full limits, not the eased ones, so a target does not count as
            // out of reach merely because the body is still turning. AttackBehaviour reads the
            // result to hold fire.
            targetOutOfSight = std::abs(desiredBodyRotationAngle.x) > bodyRotationLimits.x ||
                               std::abs(desiredBodyRotationAngle.y) > bodyRotationLimits.y;
            if (!targetOutOfSight) {
                relax = false;
                // The limits open twice as fast as they close. With a full limit of 60 and frames
                // of 0.1 seconds they go from 0 to 12, then 21.6.
                currentBodyRotationLimits.x = Ease(currentBodyRotationLimits.x, bodyRotationLimits.x, kLimitEase * dt);
                currentBodyRotationLimits.y = Ease(currentBodyRotationLimits.y, bodyRotationLimits.y, kLimitEase * dt);
            }
        }
    } else {
        const bool toTarget = !botTarget && globalTarget && !melee && target;
        const Vec3 direction = toTarget ? AimPointOf(*target) - body.Position() : directionObject->transform.Forward();
        desiredBodyRotationAngle = Helper::AngleBetween(direction, body);
    }
    if (relax) {
        currentBodyRotationLimits.x = Ease(currentBodyRotationLimits.x, 0, dt);
        currentBodyRotationLimits.y = Ease(currentBodyRotationLimits.y, 0, dt);
    }
    // The eased limits make the turn gradual: a wanted angle of 50 under a current limit of 12
    // gives 12.
    float x = std::clamp(desiredBodyRotationAngle.x, -currentBodyRotationLimits.x, currentBodyRotationLimits.x);
    float y = std::clamp(desiredBodyRotationAngle.y, -currentBodyRotationLimits.y, currentBodyRotationLimits.y);
    if (multiplayerBot && !(botTarget && inBattleZone)) return;
    // A humanoid spine gets the whole angle, while other bodies get a step scaled by speed and
    // frame time.
    if (!isHuman) {
        x *= bodyRotationSpeed * dt;
        y *= bodyRotationSpeed * dt;
    }
    // Copied before the first turn, so both turns share one centre even if moving the bone also
    // moves the body object.
    const Vec3 pivot = body.Position();
    Transform& bone = spine->transform;
    auto turnAbout = [&bone, pivot](float degrees, Vec3 axis) {
        const Quat q = AngleAxis(degrees, axis);
        bone.SetPositionAndRotation(pivot + q * (bone.Position() - pivot), q * bone.Rotation());
    };
    turnAbout(-y, kUp);
    turnAbout(-x, body.Right());
}

void AIController::OnAnimatorMove() {
    if (!agent || !anim) return;
    // The flag lets a crossing start its jump only once, although this callback runs again while
    // the agent is on the link.
    if (agent->IsOnOffMeshLink() && !playStartLinkAnimation) {
        anim->CrossFade("Start Jump", 0, 0);
        linkRoutine = StartRoutine(NavigationLinkMovement(), "NavigationLinkMovement");
        playStartLinkAnimation = true;
    }
    TakeAnimationMotion();
    anim->SetFloat("AttentionValue", attentionValue);
    if (!agent->IsOnOffMeshLink() && setNavigationHeightMoreAccurately) SnapToGround();
    RootMotionSpeed();
}

void AIController::TakeAnimationMotion() {
    const bool melee = A().AttackType == AIHelper::AttackTypes::Melee;
    const bool byAnimation = Layer0Is({"Damage Reaction", "Jump End", "Grenades Reaction", "Find"}) ||
                             (melee && Layer0Is({"Attack", "Idle"}));
    if (byAnimation) {
        // The agent must stop writing the transform while the clip drives it. Height still comes
        // from the agent, and SetNextPosition keeps the agent beside the body, so it does not pull
        // the enemy back when it regains control.
        agent->updatePosition = false;
        agent->updateRotation = false;
        Transform& t = GetTransform();
        t.SetRotation(anim->RootRotation());
        const Vec3 root = anim->RootPosition();
        t.SetPosition({root.x, agent->NextPosition().y, root.z});
        agent->SetNextPosition(t.Position());
        adjustAgentPosition = false;
    } else if (!adjustAgentPosition) {
        agent->updatePosition = true;
        agent->updateRotation = true;
        adjustAgentPosition = true;
    }
}

void AIController::SnapToGround() {
    const uint32_t mask = ~Layers::Mask({Helper::kGrassLayer, Helper::kCharacterLayer, Helper::kEnemyLayer,
                                         Helper::kHeadLayer, Helper::kNoiseLayer, Helper::kSmokeLayer});
    RaycastHit hit;
    Transform& t = GetTransform();
    // The ray starts 2 units above the feet and runs 5, so it finds ground up to 3 below. On a
    // miss the height stays as it was.
    if (Physics::Raycast(t.Position() + kUp * kSnapLift, -kUp, hit, kSnapReach, mask))
        t.SetPosition({t.Position().x, hit.point.y, t.Position().z});
}

void AIController::RootMotionSpeed() {
    if (!rootMotionMovement) {
        AIHelper::GetCurrentSpeed(*this);
        agent->speed = currentSpeed;
        anim->SetFloat("SpeedOffset", 1);
        return;
    }
    anim->SetFloat("SpeedOffset", SpeedOffset);
    const float dt = Time::DeltaTime();
    // A zero frame time would break the division below.
    if (dt <= 0 || agent->IsOnOffMeshLink() || !Flag("Move")) return;
    const float a = anim->GetFloat("AngleToTarget");
    // Distance per frame becomes speed: 0.05 units in 0.02 seconds with an offset of 1.2 gives 3.
    const float animated = Length(anim->DeltaPosition() / dt) * SpeedOffset;
    if (std::abs(a) <= kTurnAngle) {
        agent->angularSpeed = kRootAngularSpeed;
        agent->speed = animated;
    } else if (Flag("Run")) {
        // A running enemy facing more than 45 degrees away is held to a fixed speed while the
        // agent turns it.
        agent->angularSpeed = kRootAngularSpeed;
        agent->speed = kTurningRunSpeed;
    } else {
        agent->speed = animated;
        // The agent's own turning is switched off so that it does not compete with the rotation
        // set below.
        agent->angularSpeed = 0;
        // Walking, the enemy turns on the spot toward its next corner by itself.
        Transform& t = GetTransform();
        const Vec3 to = agent->SteeringTarget() - t.Position();
        // With the corner straight above or below, there is no horizontal direction to face.
        if (IsUnset(Vec3{to.x, 0, to.z})) return;
        Quat look = LookRotation(to);
        look.x = t.Rotation().x;
        t.SetRotation(glm::normalize(Slerp(t.Rotation(), look, std::clamp(dt * turnSpeed, 0.0f, 1.0f))));
    }
}

// Moves the enemy by hand from the agent's position to the link's end, with transitionCurve adding
// height. Progress grows by frame time, so a crossing takes about one second whatever its length.
Routine AIController::NavigationLinkMovement() {
    const Vec3 start = agent->NextPosition();
    const Vec3 end = agent->CurrentOffMeshLinkData().endPos + kUp * agent->baseOffset;
    float t = 0;
    while (t < 1) {
        GetTransform().SetPosition(Lerp(start, end, t) + kUp * transitionCurve.Evaluate(t));
        t += Time::DeltaTime();
        co_await NextFrame{};
    }
    if (AgentOnMesh()) {
        // Completing the link returns the agent to normal movement, and clearing the flag readies
        // OnAnimatorMove for the next one.
        agent->CompleteOffMeshLink();
        if (anim) anim->CrossFade("Jump End", kJumpEndFade, 0);
        playStartLinkAnimation = false;
    }
    linkRoutine = {};
}

}  // namespace Halvorn::Brask::Scripts
