#include "content/desert/DesertScenes.h"

#include "engine/scene/Scene.h"

namespace Wavebreak {

void BuildDesertScene(Engine::Scene&) {}
void BuildDesertTitan(Engine::Scene&) {}

}  // namespace Wavebreak
