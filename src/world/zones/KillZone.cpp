/*
 * Both trigger events end in one rule, which removes an enemy first and only then looks for a hero
 * to kill.
 */
#include "world/zones/KillZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "world/player/Player.h"
#include "world/zones/ZoneRules.h"

namespace Wavebreak {

void KillZone::Kill(Collider& other) {
    Object& object = other.Owner();
    if (ZoneRules::IsJail(object)) return;
    ZoneRules::RemoveEnemy(object);
    if (object.layer != Layers::FromName("Character")) return;
    // Something else on the layer may carry no Player.
    if (Player* hero = object.Get<Player>()) hero->Death();
}

}  // namespace Wavebreak
