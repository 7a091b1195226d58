#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"
#include "kit/hud/MenuRecords.h"

namespace Engine {
class AudioClip;
class BoxCollider;
class Texture;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class CharacterInventory;
class Controller;
class UIManager;
class WeaponController;

/// Something a character can take from the level: a health item, an ammo item, or a weapon (every kit weapon
/// carries one beside its `WeaponController`, so a weapon lying about is its own pick-up). It spins about the
/// world's up axis at `rotationSpeed` degrees a second. The inventory decides when it is taken and calls
/// `PickUpObject`; health and ammo then go to the character and the item is destroyed, while a weapon moves into
/// the right hand and an inventory slot and this component is disabled.
class PickupItem : public Copyable<PickupItem> {
public:
    enum class TypeOfPickUp : int { Health, Ammo, Weapon };
    enum class PickUpMethod : int { Collider, Raycast, Both };

    int healthAmount = 20;
    int ammoAmount = 20;
    /// Farthest reach for taking the item by looking at it, metres.
    int distance = 10;
    /// 1 to 8: the slot a weapon goes into; any other value keeps it out of the inventory.
    int inventorySlot = 1;
    /// Degrees a second.
    float rotationSpeed = 0;
    /// Health and ammo apply at once instead of becoming kits; a weapon is also taken into the hands.
    bool autoApply = false;
    UIHelper::MinimapImage minimapImage;
    /// Matched against an attack's `ammoName`; empty fits any weapon.
    std::string ammoName;
    std::string pickUpId;
    std::shared_ptr<Texture> inventoryTexture;
    std::shared_ptr<Texture> blipTexture;
    PickUpMethod method = PickUpMethod::Both;
    TypeOfPickUp type = TypeOfPickUp::Health;
    std::shared_ptr<const AudioClip> pickUpAudio;
    Vec3 colliderSize{1, 1, 1};   ///< Authoring only.
    Ref<BoxCollider> pickUpArea;  ///< Authoring only.
    Ref<Scripts::UIManager> uiManager;
    /// The character that took the item.
    Ref<Object> target;
    Ref<WeaponController> weaponController;

    /// Gives the item to the character whose object this is; nothing for an object without a `Controller`.
    void PickUpObject(Object& character);
    /// Puts the taken weapon into slot `slotNumber` (0 to 7) of the character's inventory.
    void PlaceWeaponInInventory(int slotNumber, CharacterInventory& weaponManager, Controller& controller);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Keeps the item's blip over the item on the minimap.
    void OnLateUpdate() override;

private:
    void TakeWeapon(Object& character, Controller& controller, CharacterInventory* inventory);
    void TakeAmmo(Object& character, CharacterInventory* inventory);
    void TakeHealth(Object& character, Controller& controller, CharacterInventory* inventory);
    /// Adds the ammo to one weapon; true when the weapon took it.
    bool GiveAmmo(CharacterHelper::Weapon& entry);
    void PlayPickUpAudio(Object& character) const;
    CharacterHelper::Kit AmmoKit() const;
};

}  // namespace Halvorn::Brask::Scripts
