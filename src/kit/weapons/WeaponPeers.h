#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

/// What a kit weapon needs of the game's gun and of its holder's camera rig, inventory and HUD. None is a
/// component: the real classes implement them beside their own base, and the weapon finds them by asking its
/// holder's peers. A missing peer skips what it would do.
namespace Halvorn::Brask::Scripts {

class WeaponController;

/// The game's own gun under the kit weapon object: its shot damages the game's enemies and counts its magazine.
class GameWeapon {
public:
    virtual ~GameWeapon() = default;
    /// One shot attempt; false only when there was no target, in which case the kit plays nothing either.
    virtual bool Shoot() = 0;
    /// Starts the game's reload, which in turn starts the kit weapon's own.
    virtual void Reload() = 0;
};

/// The camera rig as the weapon sees it.
class WeaponCamera {
public:
    virtual ~WeaponCamera() = default;
    virtual bool CameraPaused() const = 0;
    /// The rig has pulled in against an obstacle.
    virtual bool CameraOcclusion() const = 0;
    /// Toggles the rig's aim view; `DeepAim` then switches third person to the first-person view.
    virtual void Aim() = 0;
    virtual void DeepAim() = 0;
    /// Shows or hides the camera that draws the weapon over the scene.
    virtual void ShowLayerCamera(bool show) = 0;
    /// The look movement of this frame, which the first-person hands lag behind.
    virtual Vec2 LookDelta() const { return {0, 0}; }
};

/// The weapon inventory as the weapon in hand sees it.
class WeaponInventory {
public:
    virtual ~WeaponInventory() = default;
    virtual bool PickUpTooltipEnabled() const = 0;
    /// The controller of the weapon in hand, which a kit bullet in flight resolves its hit with.
    virtual WeaponController* CurrentWeaponController() const = 0;
    /// The blood decal template put where bullets hit a character; null for none.
    virtual Object* BloodProjector() const = 0;
    virtual void SetCrosshair() = 0;
    virtual void SetWeaponAnimations(bool fromChange, CharacterHelper::CameraType camera) = 0;
    /// Puts the magazine back ("rightAndPlace") or into a hand.
    virtual void ChangeParent(std::string_view where) = 0;
    /// Brings the next hand grenade into the hand after a throw.
    virtual void TakeGrenade(bool fullBody) = 0;
    /// Restarts the fade of a flash grenade's blinding.
    virtual void ResetFlashTimeout() = 0;
};

/// The HUD root as weapons see it.
class WeaponHud {
public:
    virtual ~WeaponHud() = default;
    /// Shows the full-screen white flash of a flash grenade.
    virtual void ShowFlash() = 0;
    /// A damage-direction marker pointing from the character toward `from`.
    virtual void CreateHitMarker(Vec3 from) = 0;
};

}  // namespace Halvorn::Brask::Scripts
