#pragma once

namespace Engine {
class Object;
}

namespace Wavebreak {

/// Makes `camera` keep beside `hero`, looking at it from its right; holding C moves in for a three-quarter
/// close-up from the front.
void AddStageCamera(Engine::Object& camera, Engine::Object& hero);

}  // namespace Wavebreak
