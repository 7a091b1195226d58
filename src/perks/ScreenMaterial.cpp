/*
 * Switches a shared material between a pictureless glow and its normal look; without a material
 * both calls do nothing.
 */
#include "perks/ScreenMaterial.h"

#include "engine/render/Material.h"

namespace Wavebreak {

void ScreenMaterial::Light(std::optional<Engine::Color> glow) const {
    if (!material) return;
    // Without a glow the current colour stays.
    if (glow) material->color = *glow;
    material->texture = nullptr;
}

void ScreenMaterial::PutBack(bool colourToo) const {
    if (!material) return;
    if (colourToo) material->color = Engine::kWhite;
    material->texture = texture;
}

}  // namespace Wavebreak
