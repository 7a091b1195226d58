/*
 * Builds a small starting ground under one root: a floor tile and a wall handed to the floor
 * generator, then an AI zone with an enemy and a spawn zone, and last the hero.
 */
#include "content/scenes/HeroStage.h"
#include "content/scenes/Outpost.h"
#include "content/scenes/OutpostParts.h"
#include "engine/scene/Scene.h"
#include "kit/SpawnZone.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/ai/GenerateFloor.h"

namespace Wavebreak {

using namespace Engine;
using namespace OutpostParts;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

constexpr float kTile = 20;
constexpr uint32_t kTileColor = 0xA9C4D9, kWallColor = 0x6F7C91;
constexpr float kWallsFrequency = 80;

}  // namespace

void BuildEndlessFloor(Scene& scene) {
    DefineKitLayers();
    AddStageLook(scene);
    Object& root = scene.CreateObject("Endless floor");
    // A unit block stretched by its scale. Its top lies at y = 0, since the centre is half a unit
    // down, and it reaches 10 units each way.
    Object& tile = Block(root, {0, -0.5f, 0}, {1, 1, 1}, kTileColor);
    tile.name = "Tile";
    tile.transform.SetLocalScale({kTile, 1, kTile});
    Object& wall = Block(root, {0, 1, 0}, {1, 1, 1}, kWallColor);
    wall.name = "Wall";
    wall.transform.SetLocalScale({1.5f, 2, 1.5f});
    Kit::GenerateFloor& floor = root.Add<Kit::GenerateFloor>();
    floor.floor = &tile;
    floor.walls.emplace_back(&wall);
    floor.wallsFrequency = kWallsFrequency;
    wall.SetActive(false);
    Kit::AIArea& zone = AddZone(root, 0);
    Kit::AIController& hunter = Enemy(scene, "Gunner", {0, 0, 6}, 180, false);
    Object& spawn = scene.CreateObject("Floor spawn");
    spawn.transform.SetPosition({0, 0, 6});
    // The scale gives the area: x from -3 to 3 and z from 4 to 8, inside the starting tile.
    spawn.transform.SetLocalScale({6, 1, 4});
    zone.spawnZones.emplace_back(&spawn.Add<Kit::SpawnZone>());
    zone.enemiesToSpawn.push_back({&hunter, 2, 3});
    // Left of the +x growth line, so walking ahead grows the floor ahead.
    Hero(scene, {-1, 0.02f, -5});
}

}  // namespace Wavebreak
