#pragma once

#include "engine/scene/Routine.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts::WaitFor {

/// A routine that waits one frame `frameCount` times and then ends; it ends at once for 0 or less.
Routine Frames(int frameCount);

}  // namespace Halvorn::Brask::Scripts::WaitFor
