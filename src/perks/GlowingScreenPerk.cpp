/*
 * Runs a timed glow on the hero's screen and stuns enemies by contact. The routine opens and
 * closes the effect, while `OnTriggerEnter` works on its own whenever the sphere is on. The fades
 * run as separate routines, so the 5 s count from the press.
 */
#include "perks/GlowingScreenPerk.h"

#include <limits>

#include "engine/scene/Layers.h"
#include "perks/EnemyWalk.h"
#include "world/enemies/Enemy.h"

namespace Wavebreak {

namespace {

constexpr float kActiveSeconds = 5;

}  // namespace

void GlowingScreenPerk::OnStart() {
    Perk::OnStart();
    // The weapon's and the hero's rays skip this layer, so the sphere stops neither.
    Owner().layer = Layers::kIgnoreRaycast;
}

Routine GlowingScreenPerk::StartPerk() {
    BeginEffect();
    PlayOnHero(sound);
    StartRoutine(SmoothSwitchLight(true));
    SwitchCollider(true);
    screen.Light(glow);
    co_await WaitForSeconds{kActiveSeconds};
    StartRoutine(SmoothSwitchLight(false));
    SwitchCollider(false);
    screen.PutBack(glow.has_value());
    // The cooldown starts here although the fade-out may still be running.
    EndEffect();
}

void GlowingScreenPerk::OnTriggerEnter(Collider& other) {
    if (Enemy* enemy = EnemyOf(other))
        enemy->StartStan(stun.isForever, stun.withDamage, stun.deathTime, stun.stunTime,
                         std::numeric_limits<float>::infinity());
}

void GlowingScreenPerk::OnDisable() {
    // Covers a disable in mid-effect, before the routine reaches its own `PutBack`.
    screen.PutBack();
}

}  // namespace Wavebreak
