#pragma once

#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
}

namespace Halvorn::Brask::Scripts {
class Controller;
}

/// Changing a character's camera mode: the animator's mode switches and layer weights, the weapon's hands and
/// aim, the capsule's crouch centre, the HUD buttons and crosshair, and the rig, which then moves the camera into
/// the new mode. Each takes the character's controller; a missing rig, inventory or HUD skips its part.
namespace Halvorn::Brask::Scripts::CharacterHelper {

/// The entry for a mode change from `curType` to `newType`; top-down asked for without cursor aim or a locked
/// camera is played in third person with the top-down camera.
void SwitchCamera(CameraType curType, CameraType newType, Controller& controller);
/// Applies `newType`; a disabled mode changes nothing but the hands, the HUD and the rig's reset.
void ChangeCameraType(CameraType curType, CameraType newType, Controller& controller);
/// Re-applies a mode without resetting the animations.
void ResetCameraParameters(CameraType curType, CameraType newType, Controller& controller);
/// Puts the weapon animations of `cameraType` in place; nothing for a character without a weapon.
void ResetAnimations(Controller& controller, CameraType cameraType);
/// Leaving first person: the rig's view flag waits a moment, and a crouching capsule is lowered back.
void SetFPCamera(Controller& controller);
/// The next top-down sub-mode: free, locked, locked with cursor aim, emulated in third person, free again.
void ChangeTDMode(Controller& controller);
/// Destroys the network components of `character`, which single play does not use.
void RemoveMultiplayerScriptsInGame(Engine::Object& character);

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
