#pragma once

#include "engine/ui/UiRegistry.h"

namespace Engine::UiPointers {

/// Applies one piece of fed input: follows the pointer it concerns and sends the handlers their events, or passes
/// text and keys to the selected field, or a shortcut to its button.
void Dispatch(const UiInput& input);

}  // namespace Engine::UiPointers
