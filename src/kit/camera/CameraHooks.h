#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

/// What the camera rig asks of the game and of its peers beyond the controller. Each is an interface that a class
/// of a higher layer implements; the rig looks for it where noted and skips the step when it is missing.
namespace Halvorn::Brask::Scripts {

/// The game's hero, a component on the controller's object. While the hero aims and its aim assist holds an enemy
/// under the crosshair, the third-person rig points the body at it and hands the view to the follow camera.
class CameraPlayerHook : public Component {
public:
    /// The enemy under the crosshair, or null.
    virtual Object* EnemyObjInCrosshair() const = 0;
    /// Called on any frame in which the look turned while an enemy was held.
    virtual void ClearEnemyInCrosshair() = 0;
    /// Aims the game's follow camera at `target` and shows it.
    virtual void FollowWithVirtualCamera(Transform& target) = 0;
};

/// The active weapon's aim settings, as the rig needs them for the field of view and the crosshair.
struct CameraWeaponAim {
    float aimingSpeed = 1;  ///< Multiplies the field-of-view easing.
    bool useAimTexture = false;
    float aimTextureDepth = 40;  ///< Field of view through the aim texture.
    bool useScope = false;
    float scopeDepth = 20;
    bool switchToFpCamera = false;  ///< Aiming in third person switches to first person.
    bool isAimEnabled = false;
    bool blockedByObstacle = false;  ///< The gun points into a wall.
    bool isReloadEnabled = false;
    bool throwsGrenades = false;  ///< A grenade or a grenade launcher is the current attack.
    bool bareHands = false;       ///< The slot's entry is the fists.
};

/// Implemented by the inventory beside `CharacterInventory`; the rig finds it on the controller's inventory.
class CameraWeaponSource {
public:
    virtual ~CameraWeaponSource() = default;
    /// Fills `aim` and returns true while a weapon controller is active.
    virtual bool ActiveWeaponAim(CameraWeaponAim& aim) const = 0;
    /// The current slot holds a weapon entry (bare hands count).
    virtual bool SlotHoldsEntry() const = 0;
    /// A pick-up lies in reach and its prompt is wanted.
    virtual bool PickUpInReach() const = 0;
};

/// Implemented by the HUD root beside `CharacterHud`; the rig finds it on the controller's HUD root.
class CameraCrosshair {
public:
    virtual ~CameraCrosshair() = default;
    /// Whether the HUD has a crosshair at all.
    virtual bool HasCrosshair() const = 0;
    virtual void ShowCrosshair(bool visible) = 0;
    /// Spreads the four crosshair parts by `multiplier` (1 standing, 2 walking, 1.5 attacking).
    virtual void SpreadCrosshair(float multiplier) = 0;
    virtual void ShowPickUpPrompt(bool visible) = 0;
};

}  // namespace Halvorn::Brask::Scripts
