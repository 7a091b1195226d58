/*
 * A name match and an enemy's removal, kept free of any zone state.
 */
#include "world/zones/ZoneRules.h"

#include "world/enemies/Enemy.h"

namespace Wavebreak::ZoneRules {

bool IsJail(const Object& object) {
    return object.name == "Jail";
}

void RemoveEnemy(Object& object) {
    if (Enemy* enemy = object.Get<Enemy>()) enemy->Death(false);
}

}  // namespace Wavebreak::ZoneRules
