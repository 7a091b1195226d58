/*
 * Adds each frame's duration to interactionTimeout, which is never set back here.
 */
#include "kit/items/InteractionWithBraskCharcaters.h"

#include "engine/core/Time.h"

namespace Halvorn::Brask::Scripts {

void InteractionWithBraskCharcaters::OnUpdate() {
    interactionTimeout += Time::DeltaTime();
}

}  // namespace Halvorn::Brask::Scripts
