/*
 * Creates an inactive object with a virtual camera on it and returns it, leaving activation to
 * other code.
 */
#include "content/levels/FollowCamera.h"

#include "engine/scene/Scene.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak::LevelBuild {
namespace {

constexpr float kLensDegrees = 40;
constexpr float kCityFarPlane = 900;

}  // namespace

Engine::Object& AddFollowCamera(Engine::Scene& scene) {
    Engine::Object& follow = scene.CreateObject("Follow Camera");
    // Switched off before the camera is added, so the camera is never added to an active object.
    follow.SetActive(false);
    auto& lens = follow.Add<VirtualCamera>();
    lens.fieldOfView = kLensDegrees;
    lens.farClipPlane = kCityFarPlane;
    return follow;
}

}  // namespace Wavebreak::LevelBuild
