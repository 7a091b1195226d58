#include "world/bosses/ParticleCol.h"

#include "engine/scene/Object.h"
#include "world/enemies/IEnemyTarget.h"

namespace Wavebreak {

void ParticleCol::OnParticleCollision(const ParticleCollision& collision) {
    // Messages also arrive when another system's particles strike this object; only our own shots count.
    if (&collision.system.Owner() != &Owner()) return;
    if (IEnemyTarget* hero = collision.other.GetInParent<IEnemyTarget>()) hero->GetDamage(damage, Owner());
}

}  // namespace Wavebreak
