#pragma once

#include <memory>
#include <string>

#include "kit/Namespace.h"

namespace Engine {
class Object;
class Texture;
}  // namespace Engine

/// The inventory's calls into the level's pick-up items, gathered in one place: what an item under the view ray
/// or in the character's trigger offers, taking it, and the pick-up a dropped weapon becomes.
namespace Halvorn::Brask::Scripts::InventoryLinks {

/// How an item may be taken, as the pick-up item numbers it.
enum class PickUpMethod : int { Collider, Raycast, Both };

struct PickUpFacts {
    bool present = false;  ///< The object carries a pick-up item.
    bool live = false;     ///< Active and enabled.
    PickUpMethod method = PickUpMethod::Both;
    int distance = 0;  ///< Reach for taking it by view, metres.
    std::string pickUpId;
};

PickUpFacts FactsOf(const Object& item);
/// Gives the item to the character.
void PickUp(Object& item, Object& character);
/// Makes the dropped weapon a disabled weapon pick-up for slot `inventorySlot` (1 to 8), unless it has one; a new
/// pick-up id is written into `pickUpId` when the pick-up has none.
void MakeDroppedPickUp(Object& weapon, int inventorySlot, const std::shared_ptr<Texture>& blip, std::string& pickUpId);
/// Removes a pick-up item and its area collider from a weapon copied for a character.
void RemovePickUp(Object& weapon);
/// Lets the dropped weapon be taken again.
void EnablePickUp(Object& weapon);

}  // namespace Halvorn::Brask::Scripts::InventoryLinks
