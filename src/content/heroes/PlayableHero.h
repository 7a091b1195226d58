#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class CameraController;
class Controller;
}  // namespace Halvorn::Brask::Scripts

namespace Wavebreak {

/// A hero the player drives: the skin's model and animator, a reversible ragdoll, the kit's character controller
/// with its key bones, body parts, facing object and footstep source, and the camera rig with the scene's main
/// camera. A titan is five times the size and gets the titans' camera. Build it while the scene loads, so the
/// controller finds its rig and the HUD at its set-up.
struct PlayableHero {
    Engine::Object& hero;
    Halvorn::Brask::Scripts::Controller& controller;
    Halvorn::Brask::Scripts::CameraController& camera;
};
PlayableHero SpawnPlayableHero(Engine::Scene& scene, int skin, Engine::Vec3 position);
/// The same on an object of the caller's, such as the root of a hero template, with the skin's perks on children.
PlayableHero BuildPlayableHero(Engine::Object& hero, int skin);

}  // namespace Wavebreak
