#pragma once

#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// The boss that spits glowing shots from its eyes, registered as "Skull".
Engine::Template SkullTemplate();
/// The giant with eye beams and shoulder guns, registered as "GiantGMan".
Engine::Template GiantGManTemplate();
/// The soldier with two back turrets, registered as "CamouflageLeet"; its health and damage bases are here.
Engine::Template CamouflageLeetTemplate();

}  // namespace Wavebreak
