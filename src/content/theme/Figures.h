#pragma once

#include "engine/ui/paint/Shape.h"
#include "platform/Namespace.h"

/// Shapes on the icon grid (-50 to 50, y up) that both icons and pictures are made of.
namespace Wavebreak::Figures {

Shape Heart();
Shape Bolt();
Shape Star();
Shape Gun();
Shape Chevron();  ///< Points up.
Shape Cross(float length, float width);

}  // namespace Wavebreak::Figures
