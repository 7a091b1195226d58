#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace Wavebreak::CityMaterials {

/// The few materials every static part of the city draws with, shared so that the batcher merges a whole block into
/// one mesh per material. Surfaces without a pattern use the plain spot of a texture and get their colour from the
/// vertices.
std::shared_ptr<Engine::Material> Facade();  ///< Walls with windows, and every plain-coloured part.
std::shared_ptr<Engine::Material> Glass();   ///< Curtain walls of downtown towers.
std::shared_ptr<Engine::Material> Street();  ///< Asphalt with its lane markings.

/// Texture coordinates of the plain spot of each texture.
inline constexpr Engine::Vec2 kPlainWall{0.04f, 0.04f};
inline constexpr Engine::Vec2 kPlainGlass{0.5f, 0.05f};
inline constexpr Engine::Vec2 kPlainAsphalt{0.27f, 0.75f};
inline constexpr Engine::Vec2 kLineWhite{0.055f, 0.5f};  ///< Of the street texture, for painted markings.

/// Points every vertex of `mesh` at one spot of its texture, so that only the vertex colours show.
void Paint(Engine::MeshData& mesh, Engine::Vec2 spot);

}  // namespace Wavebreak::CityMaterials
