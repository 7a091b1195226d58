/*
 * Adds UvSpeed to the material's texture offset on each update while a material is set.
 */
#include "services/effects/UvScrollingAnimation.h"

#include "engine/render/Material.h"

namespace Wavebreak {

void UvScrollingAnimation::OnUpdate() {
    if (material) material->textureOffset += UvSpeed;
}

}  // namespace Wavebreak
