/*
 * Finds the shared parts by child position, so the order of the template's children matters.
 */
#include "world/enemies/EnemyParts.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace Wavebreak {

namespace {

constexpr size_t kHitEffectChild = 0;
constexpr size_t kDeathEffectChild = 1;
constexpr size_t kRewardTextChild = 2;

}  // namespace

EnemyParts FindEnemyParts(Object& body) {
    // Child 2 must exist, so fewer than three children give no parts at all.
    if (body.ChildCount() <= kRewardTextChild) return {};
    // A child without particles leaves only its own effect null.
    return {body.Child(kHitEffectChild).Get<ParticleSystem>(), body.Child(kDeathEffectChild).Get<ParticleSystem>(),
            &body.Child(kRewardTextChild)};
}

}  // namespace Wavebreak
