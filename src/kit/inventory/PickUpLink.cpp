// The inventory's calls into the level's pick-up items. No pick-up item component exists in the kit yet, so no
// object offers itself and a dropped weapon lies as it is; the pick-up item plugs in here.
#include "kit/inventory/PickUpLink.h"

#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts::InventoryLinks {
namespace {

constexpr int kPickUpIdLength = 20;

}  // namespace

PickUpFacts FactsOf(const Object&) {
    return {};
}

void PickUp(Object&, Object&) {}

void MakeDroppedPickUp(Object&, int, const std::shared_ptr<Texture>&, std::string& pickUpId) {
    if (pickUpId.empty()) pickUpId = Helper::GenerateRandomString(kPickUpIdLength);
}

void EnablePickUp(Object&) {}

void RemovePickUp(Object&) {}

}  // namespace Halvorn::Brask::Scripts::InventoryLinks
