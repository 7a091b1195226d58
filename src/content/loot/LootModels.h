#pragma once

#include "engine/render/MeshData.h"
#include "platform/Namespace.h"

/// The low-poly meshes of the level loot and the finish, in metres, standing on the origin.
namespace Wavebreak::LootModels {

/// The three kinds of loot case, each its own colour and trim.
enum class CaseLook { Standard, Weapon, Premium };

Engine::MeshData Medkit();
Engine::MeshData Case(CaseLook look);
/// One bar of the cage, as tall as the cage.
Engine::MeshData CageBar();
Engine::MeshData CageFrame();
/// The prisoner: a stocky figure in a bright jumpsuit.
Engine::MeshData Prisoner();

/// The cage's footprint and height.
inline constexpr float kCageWidth = 3, kCageHeight = 2.6f;

}  // namespace Wavebreak::LootModels
