/*
 * Teleports by a single clock, portalTimeout: OnUpdate runs it up, and OnTriggerEnter tests it and
 * sets it back to 0.
 */
#include "kit/items/Portal.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr float kRest = 3;

}  // namespace

void Portal::OnEnable() {
    // Exactly 3 still fails the strict check in OnTriggerEnter; the first update that adds time
    // makes the portal ready.
    portalTimeout = kRest;
}

void Portal::OnStart() {
    if (auto* collider = Get<Collider>()) collider->SetTrigger(true);
}

void Portal::OnUpdate() {
    portalTimeout += Time::DeltaTime();
}

void Portal::OnTriggerEnter(Collider& other) {
    if (!other.Owner().CompareTag(kPlayerTag) || portalTimeout <= kRest || !destination) return;
    portalTimeout = 0;
    other.GetTransform().SetPosition(destination->transform.Position());
}

}  // namespace Halvorn::Brask::Scripts
