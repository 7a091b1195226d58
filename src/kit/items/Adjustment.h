#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// Marks the scene where weapons are placed in the hands: its presence puts the character into that mode.
class Adjustment : public Copyable<Adjustment> {};

}  // namespace Halvorn::Brask::Scripts
