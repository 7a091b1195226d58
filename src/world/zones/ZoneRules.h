#pragma once

#include "engine/scene/Object.h"
#include "platform/Namespace.h"

/// What both boundary zones do first.
namespace Wavebreak::ZoneRules {

/// Where enemies wait while the hero is down; the zones never touch it.
bool IsJail(const Object& object);

/// A live wave enemy on the object dies without reward or sound.
void RemoveEnemy(Object& object);

}  // namespace Wavebreak::ZoneRules
