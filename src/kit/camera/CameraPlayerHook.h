#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

/// What the camera rig asks of the game's hero, a component on the controller's object. While the hero aims and
/// its aim assist holds an enemy under the crosshair, the third-person rig points the body at it and hands the view
/// to the game's follow camera.
class CameraPlayerHook : public Component {
public:
    /// The enemy under the crosshair, or null.
    virtual Object* EnemyObjInCrosshair() const = 0;
    /// Called on any frame in which the look turned while an enemy was held.
    virtual void ClearEnemyInCrosshair() = 0;
    /// Aims the game's follow camera at `target` and shows it.
    virtual void FollowWithVirtualCamera(Transform& target) = 0;
    /// Hides the follow camera, handing the view back to the rig; the weapon does so as it leaves aim.
    virtual void HideVirtualCamera() = 0;
};

}  // namespace Halvorn::Brask::Scripts
