#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// The level's end: a cage (child 0, "Jail": a floor box and five walls and roof boxes that open on a win) with the
/// prisoner (child 1, a capsule) in it, and the finish zone (child 2) beside them, which draws its boss from
/// `bosses`. Wave enemies fall back to the jail while they have lost the hero.
Engine::Template FinishGroupTemplate(std::vector<Engine::Template> bosses = {});

}  // namespace Wavebreak
