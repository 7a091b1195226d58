#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The range played with two thumbs on a phone: the range's ground and props, the hero holding a gun under the
/// twin-stick surface in place of the kit's controller and rig, a camera that circles the hero, and a row of wave
/// enemies standing behind it to turn and shoot at. Reached only by name.
void BuildTwinRange(Engine::Scene& scene);

}  // namespace Wavebreak
