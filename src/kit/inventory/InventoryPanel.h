#pragma once

#include <string_view>

#include "kit/Namespace.h"
#include "kit/hud/CharacterUI.h"

namespace Halvorn::Brask::Scripts {
class InventoryManager;
}

/// The weapon wheel's view: it draws the slots, the health-kit group and the ammo-kit group from the inventory,
/// and gives buttons their normal or highlighted look. Every element is optional and skipped when empty.
namespace Halvorn::Brask::Scripts::UIHelper {

/// Redraws "weapon" (the eight slots), "health" or "ammo"; any other part does nothing.
void ShowImage(CharacterUI& ui, std::string_view type, const InventoryManager& inventory);
/// The ammo group with nothing to use.
void NotActiveAmmoKits(Inventory& wheel);
/// Slot button `slot` (0 to 7) takes its remembered normal look ("norm") or its own highlighted one ("high").
void ChangeSlotLook(Inventory& wheel, int slot, std::string_view look);
/// The health and ammo use buttons take their remembered normal looks back.
void RestoreKitButtons(Inventory& wheel);

}  // namespace Halvorn::Brask::Scripts::UIHelper
