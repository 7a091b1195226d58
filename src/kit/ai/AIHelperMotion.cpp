// The eight-way movement blend, speed by direction and the head-up canvas turn.
#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/ai/AIHelper.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts::AIHelper {
namespace {

constexpr float kAxesRate = 5;
constexpr float kDiagonal = 0.75f;

struct Sector {
    float above, upTo;
    Vec2 blend;
};
// Sectors of the movement angle from the facing, each open below and closed above.
constexpr std::array kSectors{
    Sector{-23, 23, {0, 1}},
    Sector{23, 68, {kDiagonal, kDiagonal}},
    Sector{68, 113, {1, 0}},
    Sector{113, 158, {kDiagonal, -kDiagonal}},
    Sector{-68, -23, {-kDiagonal, kDiagonal}},
    Sector{-113, -68, {-1, 0}},
    Sector{-158, -113, {-kDiagonal, -kDiagonal}},
};
constexpr Vec2 kBackward{0, -1};
constexpr float kFront = 68, kSide = 113;

}  // namespace

void UILookAtCharacter(AIController& enemy, const Controller& character) {
    const Object* rig = character.thisCamera.Get();
    if (!enemy.statsCanvas || !rig) return;
    // The rig's object is its pivot; the lens below it is what the player looks through.
    const Camera* lens = rig->GetInChildren<Camera>(true);
    const Transform& eye = lens ? lens->GetTransform() : rig->transform;
    Transform& canvas = enemy.statsCanvas->transform;
    const Vec3 away = canvas.Position() - eye.Position();
    // Upright on the screen: the bars keep their width and height from any camera pitch.
    if (!IsUnset(away)) canvas.SetRotation(LookRotation(away, eye.Up()));
}

void SetAnimsAxes(Animator& animator, float horizontalValue, float verticalValue) {
    const float t = std::clamp(Time::DeltaTime() * kAxesRate, 0.0f, 1.0f);
    animator.SetFloat("Horizontal", Lerp(animator.GetFloat("Horizontal"), horizontalValue, t));
    animator.SetFloat("Vertical", Lerp(animator.GetFloat("Vertical"), verticalValue, t));
}

Vec2 AllSidesBlend(float angle) {
    for (const Sector& s : kSectors)
        if (angle > s.above && angle <= s.upTo) return s.blend;
    return kBackward;
}

void AllSidesMovement(float angle, Animator& animator) {
    const Vec2 blend = AllSidesBlend(angle);
    SetAnimsAxes(animator, blend.x, blend.y);
}

void GetCurrentSpeed(AIController& enemy) {
    if (!enemy.agent || !enemy.directionObject) return;
    const float angle = Helper::AngleBetween(enemy.directionObject->transform.Forward(), enemy.agent->Velocity());
    if (angle > -kFront && angle < kFront)
        enemy.currentSpeed = enemy.currentState == EnemyStates::Attack ? enemy.runForwardSpeed : enemy.walkForwardSpeed;
    else if ((angle > -kSide && angle <= -kFront) || (angle >= kFront && angle < kSide))
        enemy.currentSpeed = enemy.runLateralSpeed;
    else
        enemy.currentSpeed = enemy.runBackwardSpeed;
}

}  // namespace Halvorn::Brask::Scripts::AIHelper
