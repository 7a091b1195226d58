#pragma once

#include <string_view>

#include "platform/Namespace.h"

/// The rules of the enemy waves as plain functions of the scene's name, the selected skin and the game level.
namespace Wavebreak::EnemyWaves {

inline constexpr std::string_view kCityScene = "Game";
inline constexpr std::string_view kDesertScene = "DesertScene";

/// Titans for the waves: skins 10 to 12 and every skin from 23 on.
bool IsWaveTitan(int skin);
/// Titans for the spawn distance: skins 10 to 12 and 23 to 25.
bool IsSpawnTitan(int skin);

/// Whole seconds between waves.
int WaitSeconds(std::string_view scene, bool waveTitan, int gameLevel);
/// The exclusive upper bound of a batch's size.
int BatchBound(std::string_view scene, bool waveTitan, int gameLevel);
/// The cap on live enemies that titans get.
int TitanCap(std::string_view scene);
/// Whether far enemies out of sight are cleared away.
bool ClearsFarEnemies(std::string_view scene, bool waveTitan);
/// How far away an unseen enemy is cleared; infinite when none is.
float ClearDistance(std::string_view scene, bool waveTitan);

/// The distances from the hero within which a spawn point qualifies, in metres.
struct Window {
    float min = 0, max = 0;
};
Window SpawnWindow(std::string_view scene, bool spawnTitan);
/// Outside the city a spawn point must also lie ahead of the hero along +z.
bool NeedsPointAhead(std::string_view scene);

}  // namespace Wavebreak::EnemyWaves
