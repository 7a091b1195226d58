// The inventory's calls into the level's pick-up items.
#include "kit/inventory/PickUpLink.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/items/PickupItem.h"

namespace Halvorn::Brask::Scripts::InventoryLinks {
namespace {

constexpr int kPickUpIdLength = 20;

}  // namespace

// An object without a pick-up item yields the defaults, with present false. The cast carries the
// number over unchanged, so both PickUpMethod enums must keep the same order: Raycast is 1 in
// each.
PickUpFacts FactsOf(const Object& item) {
    const PickupItem* pickUp = item.Get<PickupItem>();
    if (!pickUp) return {};
    return {.present = true,
            .live = pickUp->IsLive(),
            .method = static_cast<PickUpMethod>(pickUp->method),
            .distance = pickUp->distance,
            .pickUpId = pickUp->pickUpId};
}

void PickUp(Object& item, Object& character) {
    if (PickupItem* pickUp = item.Get<PickupItem>()) pickUp->PickUpObject(character);
}

void MakeDroppedPickUp(Object& weapon, int inventorySlot, const std::shared_ptr<Texture>& blip, std::string& pickUpId) {
    PickupItem* pickUp = weapon.Get<PickupItem>();
    // A weapon that already has a pick-up keeps its own type, slot and blip; the arguments fill
    // only a new one.
    if (!pickUp) {
        pickUp = &weapon.Add<PickupItem>();
        pickUp->type = PickupItem::TypeOfPickUp::Weapon;
        pickUp->inventorySlot = inventorySlot;
        pickUp->blipTexture = blip;
    }
    // The pick-up's id is copied out only into an empty pickUpId; an id the caller already holds
    // stays as it is.
    if (pickUp->pickUpId.empty()) pickUp->pickUpId = Helper::GenerateRandomString(kPickUpIdLength);
    if (pickUpId.empty()) pickUpId = pickUp->pickUpId;
    pickUp->SetEnabled(false);
}

void EnablePickUp(Object& weapon) {
    if (PickupItem* pickUp = weapon.Get<PickupItem>()) pickUp->SetEnabled(true);
}

void RemovePickUp(Object& weapon) {
    if (PickupItem* pickUp = weapon.Get<PickupItem>()) {
        // The area goes first, because it is reached through the pick-up item.
        if (BoxCollider* area = pickUp->pickUpArea.Get()) Destroy(*area);
        Destroy(*pickUp);
    }
}

}  // namespace Halvorn::Brask::Scripts::InventoryLinks
