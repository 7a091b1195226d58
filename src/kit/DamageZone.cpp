/*
 * Turns a per-second rate into a small fire hit on each stay contact, finding characters by tag
 * and component and enemies by component alone.
 */
#include "kit/DamageZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kEnemyShare = 5;

}  // namespace

void DamageZone::OnStart() {
    if (auto* collider = Owner().Get<Collider>()) collider->SetTrigger(true);
}

void DamageZone::OnTriggerStay(Collider& other) {
    // At the default rate of 5, a 0.02 s step gives 0.1 for the player and 0.1 / 5 = 0.02 for an
    // enemy.
    const float burn = float(DamagePerSecond) * Time::DeltaTime();
    if (other.Owner().CompareTag("Player"))
        if (auto* character = other.Owner().Get<Controller>()) character->Damage(burn, "fire", {});
    // Enemies burn at a fifth of the rate, whatever their tag.
    if (auto* enemy = other.Owner().Get<AIController>()) enemy->Damage(burn / kEnemyShare, "fire", {});
}

}  // namespace Halvorn::Brask::Scripts
