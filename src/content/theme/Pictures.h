#pragma once

#include "engine/ui/Sprite.h"
#include "platform/Namespace.h"

/// Full-colour square art, shown untinted.
namespace Wavebreak::Pictures {

Sprite Chip();
/// A heap of chips that grows with `tier`, 0 to 5.
Sprite ChipPile(int tier);
Sprite Health();
Sprite Damage();
Sprite Experience();
Sprite Ticket();
/// 0 standard, 1 weapon, 2 premium.
Sprite Case(int type);
Sprite Gift();

}  // namespace Wavebreak::Pictures
