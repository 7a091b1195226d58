#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"
#include "kit/hud/ButtonFacts.h"
#include "kit/input/HudSticks.h"

namespace Engine {
class Texture;
}

/// What the character controller needs of the camera rig, the weapon inventory, the HUD root and the AI zone. Each is a
/// component the real class derives from and overrides; the controller holds them by reference and skips a step
/// whose peer is missing. The defaults answer as a character without that peer would.
namespace Halvorn::Brask::Scripts {

/// The camera rig on the character's camera object.
class CharacterCamera : public Component {
public:
    /// Pitch bounds of the first-person look, degrees; the controller sets them from its middle pitch.
    float maxMouseAbsolute = 0;
    float minMouseAbsolute = 0;
    /// The third-person pivot's distance from the character; the controller eases it by the movement state.
    float cameraMovementDistance = 5;
    /// Aiming has turned third person into first person; the camera button is refused meanwhile.
    bool isDeepAimEnabled = false;

    /// One-time set-up after the controller's and the inventory's.
    virtual void InitializeParameters() {}
    /// Re-reads the mode's offsets and sensitivities after a movement-type change.
    virtual void ReloadParameters() {}
    /// The mode's animator variables, for a remote character's set-up.
    virtual void SetAnimVariables() {}
    /// Switches the camera mode as the mode button asks.
    virtual void SwitchCamera(CharacterHelper::CameraType /*from*/, CharacterHelper::CameraType /*to*/) {}
    /// Steps through the top-down sub-modes (locked, cursor, always aimed).
    virtual void ChangeTDMode() {}
    /// The pivot, whose heading the character follows; null before set-up.
    virtual Transform* MainCamera() const { return nullptr; }
    /// The point the upper body aims at; null before set-up.
    virtual Transform* BodyLookAtPoint() const { return nullptr; }
};

/// The weapon inventory on the character's object, with its weapon in hand.
class CharacterInventory : public Component {
public:
    static constexpr int kSlotCount = 8;

    // The contents, which pick-ups fill as well as the inventory itself.
    std::array<CharacterHelper::InventorySlot, kSlotCount> slots;
    std::vector<CharacterHelper::Kit> HealthKits;
    /// Ammo kits that fit no carried weapon yet.
    std::vector<CharacterHelper::Kit> ReserveAmmo;
    /// The slot of the entry in hand.
    int currentSlot = 0;
    /// Carried entries, fists included.
    int allWeaponsCount = 0;

    /// Takes the current entry of `slot` into the hands (the next hand grenade with `isGrenade`).
    virtual void ActivateWeapon(int /*slot*/, bool /*isGrenade*/, bool /*sendToNetwork*/) {}
    /// Makes `slot` the current one without taking its weapon.
    virtual void SelectWeaponInInventory(int /*slot*/) {}

    /// Fills the slots and takes the first usable entry when `resetWeapons`, else takes the weapon in hand again.
    virtual void InitializeParameters(bool /*resetWeapons*/) {}
    /// The inventory holds a weapon (not bare hands).
    virtual bool HasAnyWeapon() const { return false; }
    /// A weapon is in hand.
    virtual bool HasActiveWeapon() const { return false; }
    virtual bool ActiveWeaponReloading() const { return false; }
    virtual bool ActiveWeaponAims() const { return false; }
    /// The weapon's hands are placed for aiming; true without a weapon.
    virtual bool ActiveWeaponHandsReady() const { return true; }
    /// The current attack is a melee attack.
    virtual bool ActiveWeaponMelee() const { return false; }
    /// The current attack's noise factor while attacking; 1 for grenades and without a weapon.
    virtual float AttackNoiseMultiplier() const { return 1; }
    /// The instant aim toggle, which releases a held aim.
    virtual void ToggleAim() {}
    /// What a melee or flame contact of this character's weapon takes: the fist damage without a weapon, else the
    /// current attack's damage; per second while the contact lasts when `perSecond` comes back set.
    virtual float ContactDamage(bool& perSecond) const {
        perSecond = false;
        return 0;
    }
    /// Gives the eight weapon buttons their normal look back.
    virtual void ResetWeaponButtons() {}

    /// What the on-screen buttons show by.
    virtual UIHelper::InventoryButtonFacts ButtonFacts() const { return {}; }
    // What the on-screen buttons of a phone call.
    virtual void UIAim() {}
    virtual void UIReload() {}
    virtual void UIChangeAttackType() {}
    /// Drops the weapon in hand; with `takeAnother` the next usable one is taken.
    virtual void DropWeapon(bool /*takeAnother*/) {}
    /// `DropWeapon` would drop now: false while paused, just after a drop, mid-take, or for fists and grenades.
    virtual bool CanDropWeapon(bool /*takeAnother*/) const { return true; }
    /// Sets and clears the held-attack flag.
    virtual void UIAttack() {}
    virtual void UIEndAttack() {}
    /// Opens the weapon wheel when closed, closes it when open.
    virtual void UIInventory() {}
    /// Sets and clears the held-wheel flag.
    virtual void UIActivateInventory() {}
    virtual void UIDeactivateInventory() {}
    virtual void UIPickUp() {}
    virtual void WeaponUp() {}
    virtual void WeaponDown() {}
};

/// The HUD root and its character panel.
class CharacterHud : public Component {
public:
    /// The on-screen sticks; null when the HUD has none.
    virtual HudSticks* Sticks() { return nullptr; }
    virtual void SetHealthText(std::string_view /*text*/) {}
    virtual void SetHealthBar(float /*fill*/, Color /*color*/) {}
    /// Shows the blood overlay at this opacity.
    virtual void SetBlood(float /*alpha*/) {}
    /// Shows or hides the on-screen buttons of a phone.
    virtual void ShowMobileButtons(bool /*show*/) {}
    /// Sets up the on-screen buttons for this character.
    virtual void BindMobileButtons(Component& /*character*/) {}
    /// Hides the character panel, as at death.
    virtual void DisableCharacterUI() {}
    /// Shows the character panel for single play.
    virtual void ActivateCharacterUI() {}
    /// A new minimap blip for `character` showing `picture`, invisible for a remote one; null without a minimap.
    virtual Object* NewBlip(Component& /*character*/, const std::shared_ptr<Texture>& /*picture*/, bool /*remote*/) {
        return nullptr;
    }
    /// Places a blip on the minimap after `target`: "rotationOnly" turns it, "rotationAndPosition" also moves it.
    virtual void SetBlip(Transform& /*target*/, std::string_view /*mode*/, Object& /*blip*/) {}
    /// Shows a dead character's blip: fully visible with the death picture.
    virtual void SetBlipPicture(Object& /*blip*/, const std::shared_ptr<Texture>& /*picture*/) {}
};

}  // namespace Halvorn::Brask::Scripts
