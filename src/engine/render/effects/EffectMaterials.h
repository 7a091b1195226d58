#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/effects/EffectTextures.h"

namespace Engine {

/// The looks effects fall back on when given no material. Shared while anything holds them, made again after.
namespace EffectMaterials {

/// Unlit, transparent, the soft round texture, no depth writes or shadows.
std::shared_ptr<Material> Particle();
/// Unlit, transparent, untextured, no shadows: lines and trails.
std::shared_ptr<Material> Ribbon();
/// Lit, transparent, the texture of that kind, pulled toward the camera, no depth writes, receives but casts no
/// shadows.
std::shared_ptr<Material> Decal(EffectTextures::Kind kind);

}  // namespace EffectMaterials
}  // namespace Engine
