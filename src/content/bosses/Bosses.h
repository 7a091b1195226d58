#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// The boss templates a finish draws from, each registered by its boss's name ("DefaultBosses", "Scientist", "Skull",
/// "GiantGMan", "CamouflageLeet") on the first call.
std::vector<Engine::Template> BossTemplates();

/// The bosses of the city, the first level a new player meets: the two that a hero with a found pistol beats more
/// often than not. The camouflaged shooter, and the skull and the giant, which open up for two seconds at a time,
/// wait in the deserts.
std::vector<Engine::Template> CityBossTemplates();

/// The melee boss: health and damage bases on the template, scaled by the game level when it is created.
Engine::Template DefaultBossTemplate();
/// The parasite-summoning boss, whose parasites are the wave enemies' parasite kind.
Engine::Template ScientistTemplate();

}  // namespace Wavebreak
