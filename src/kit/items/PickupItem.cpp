// The item's own frame, and the dispatch of a pick-up by kind.
#include "kit/items/PickupItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/MinimapImages.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr std::string_view kBlipName = "Pick-up Item Blip";

}  // namespace

// For a weapon, the blipImage of its WeaponController replaces blipTexture, from which OnStart
// makes the blip; without one the item's own texture stays.
void PickupItem::OnEnable() {
    if (type != TypeOfPickUp::Weapon) return;
    auto* weapon = Get<WeaponController>();
    if (!weapon) return;
    weaponController = weapon;
    if (weapon->blipImage) blipTexture = weapon->blipImage;
}

void PickupItem::OnStart() {
    uiManager = Owner().OwnerScene().FindAnyOf<Scripts::UIManager>();
    Scripts::UIManager* hud = uiManager.Get();
    // An image that is already set means the blip exists, so no second one is made.
    if (!blipTexture || !hud || !hud->CharacterUI.mapMask || minimapImage.image) return;
    Ref<Image> picture;
    minimapImage = UIHelper::CreateNewBlip(*hud, picture, blipTexture, kWhite, kBlipName, true);
    hud->allMinimapImages.push_back(minimapImage);
}

void PickupItem::OnUpdate() {
    GetTransform().Rotate({0, rotationSpeed * Time::DeltaTime(), 0}, true);
}

void PickupItem::OnLateUpdate() {
    Scripts::UIManager* hud = uiManager.Get();
    if (!minimapImage.image || !hud || !hud->CharacterUI.mapMask) return;
    hud->SetBlip(GetTransform(), "positionOnly", &minimapImage, nullptr);
}

// The Controller is checked before anything is touched, so a refused call leaves the item and its
// blip as they were. The blip is removed ahead of the dispatch, since the item no longer lies in
// the level afterwards.
void PickupItem::PickUpObject(Object& character) {
    auto* controller = character.Get<Controller>();
    if (!controller) return;
    if (minimapImage.image) Destroy(minimapImage.image->Owner());
    target = &character;
    CharacterInventory* inventory = controller->inventoryManager.Get();
    // The character's own component stands in when the controller holds no link. The result may
    // still be null, which the three Take methods allow for.
    if (!inventory) inventory = character.Get<CharacterInventory>();
    switch (type) {
        case TypeOfPickUp::Weapon: TakeWeapon(character, *controller, inventory); break;
        case TypeOfPickUp::Ammo: TakeAmmo(character, inventory); break;
        case TypeOfPickUp::Health: TakeHealth(character, *controller, inventory); break;
    }
}

// Plays from the character's source because TakeAmmo and TakeHealth destroy the item, which could
// not carry the sound to its end.
void PickupItem::PlayPickUpAudio(Object& character) const {
    auto* audio = character.Get<AudioSource>();
    if (pickUpAudio && audio) audio->PlayOneShot(pickUpAudio);
}

}  // namespace Halvorn::Brask::Scripts
