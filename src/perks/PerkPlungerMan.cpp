/*
 * Opens a damage sphere around the perk for 4 s. The routine switches only the effect and the
 * collider; contact starts the damage on the enemy, which then runs its own ticks.
 */
#include "perks/PerkPlungerMan.h"

#include <cmath>

#include "engine/scene/Layers.h"
#include "perks/EnemyWalk.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "world/enemies/Enemy.h"

namespace Wavebreak {

namespace {

constexpr float kActiveSeconds = 4;
constexpr float kBaseTick = 25;
constexpr size_t kEffectChild = 0;

}  // namespace

int PerkPlungerMan::TickDamage(int damageLevel) {
    // nearbyint rounds halves to even in the default rounding mode; 25 × 0.98 is exactly 24.5 in floats.
    const float scaled = kBaseTick * BalanceCalculations::GetPlayerUpgradeMultiply(damageLevel);
    // A scaled 24.5 gives 24, not 25.
    return static_cast<int>(std::nearbyint(scaled));
}

void PerkPlungerMan::OnStart() {
    Perk::OnStart();
    // Keeps the sphere from stopping the weapon's and the hero's rays.
    Owner().layer = Layers::kIgnoreRaycast;
}

Routine PerkPlungerMan::StartPerk() {
    BeginEffect();
    ShowChild(kEffectChild, true);
    SwitchCollider(true);
    co_await WaitForSeconds{kActiveSeconds};
    ShowChild(kEffectChild, false);
    SwitchCollider(false);
    EndEffect();
}

void PerkPlungerMan::OnTriggerEnter(Collider& other) {
    // The damage level is read at each entry, so an upgrade counts for enemies that enter after
    // it.
    if (Enemy* enemy = EnemyOf(other)) enemy->StartPlungerPerkDamage(TickDamage(PlayerUpdate::DamageLvl));
}

}  // namespace Wavebreak
