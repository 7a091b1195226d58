#pragma once

#include "kit/CharacterHelper.h"

namespace Engine {
class Object;
}

namespace Halvorn::Brask::Scripts {
class CameraController;
class Controller;
}  // namespace Halvorn::Brask::Scripts

namespace Wavebreak {

/// Where the hero's camera sits: over the right shoulder, closer in while aiming, and much further back for a
/// titan, whose body stands five times taller.
Halvorn::Brask::Scripts::CharacterHelper::CameraOffset HeroCameraOffset(bool titan);

/// Gives a spawned hero of `skin` the kit's character controller, on its rig's graph and with its key bones. The
/// hero is still to get its camera.
Halvorn::Brask::Scripts::Controller& AddHeroController(Engine::Object& hero, int skin = 0);

/// Gives a hero its camera: a "Camera" object under the hero's root with the scene's main camera and the kit's
/// camera rig, linked to `controller`, and an eye point the rig moves onto the head. Call before the hero's first
/// frame, so the controller finds the rig at its set-up.
Halvorn::Brask::Scripts::CameraController& AttachHeroCamera(Engine::Object& hero,
                                                            Halvorn::Brask::Scripts::Controller& controller,
                                                            bool titan);

}  // namespace Wavebreak
