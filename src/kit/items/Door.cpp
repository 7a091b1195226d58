/*
 * Slides a door leaf frame by frame: the trigger callbacks only set openDoor and timeout, and
 * OnUpdate turns them into movement through Slide, with opening taking precedence over the timed
 * closing.
 */
#include "kit/items/Door.h"

#include <cmath>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr float kCloseDelay = 3;
/// Metres on every axis within which a closing leaf counts as shut.
constexpr float kShutTolerance = 0.1f;
constexpr int kSavedOpen = 1;

bool Near(Vec3 a, Vec3 b) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(a[axis] - b[axis]) > kShutTolerance) return false;
    return true;
}

}  // namespace

void Door::OnStart() {
    // Only the key's presence counts, not its value. openDoor stays false, so with
    // automaticallyClose a restored door starts closing after 3 s.
    if (door && Prefs::HasKey(Owner().name)) door->transform.SetLocalPosition(openedPosition);
}

void Door::OnTriggerEnter(Collider& other) {
    if (other.Owner().CompareTag(kPlayerTag)) openDoor = true;
}

void Door::OnTriggerExit(Collider& other) {
    if (!other.Owner().CompareTag(kPlayerTag)) return;
    openDoor = false;
    // Restarts the wait: a player who returns after 2 s and leaves again gets the full 3 s, not
    // the remaining 1.
    timeout = 0;
}

void Door::OnUpdate() {
    const float dt = Time::DeltaTime();
    if (openDoor) {
        Slide(openedPosition, dt);
        if (saveStatus) Prefs::SetInt(Owner().name, kSavedOpen);
        return;
    }
    if (!automaticallyClose) return;
    timeout += dt;
    if (timeout <= kCloseDelay) return;
    Slide(closedPosition, dt);
    if (door && Near(door->transform.LocalPosition(), closedPosition)) timeout = 0;
}

void Door::Slide(Vec3 toward, float frameTime) {
    if (!door) return;
    Transform& leaf = door->transform;
    leaf.SetLocalPosition(MoveTowards(leaf.LocalPosition(), toward, speed * frameTime));
}

}  // namespace Halvorn::Brask::Scripts
