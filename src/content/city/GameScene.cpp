#include "content/city/GameScene.h"
#include "content/bosses/Bosses.h"
#include "content/city/CityProps.h"
#include "content/levels/LevelFlow.h"
#include "content/levels/LevelFrame.h"
#include "world/loot/EnviroumentSpawner.h"

#include "content/city/CityTemplates.h"
#include "content/city/StreetGrid.h"
#include "content/scenes/SceneLook.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/city/CityBaking.h"
#include "world/city/CityGenerator.h"
#include "world/city/RunTimeSample.h"
#include "world/flow/StartGenerateMap.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kStartHeight = 0.2f;

constexpr int kEnemyCap = 15;

/// How the finished city is batched and made walkable.
CityBakeSettings CitySettings() {
    CityBakeSettings settings;
    settings.batchCell = 96;
    settings.navigation.agentRadius = 0.5f;
    settings.navigation.voxelSize = 1.0f;
    settings.navigation.tileSize = 64;
    settings.navigation.partition = NavPartition::Monotone;
    return settings;
}

void SetTheSky(Scene& scene) {
    ApplyLook(scene, {.skyTop = Color::Hex(0x2E78E6),
                      .skyHorizon = Color::Hex(0xCFEAF7),
                      .skyGround = Color::Hex(0x8A8478),
                      .fogColor = Color::Hex(0xC6E2F2),
                      .fogStart = 170,
                      .fogEnd = 330,
                      .ambient = 0.5f,
                      .sunTurn = {48, -35, 0},
                      .sunColor = Color::Hex(0xFFF0D6),
                      .sunIntensity = 1.1f,
                      .shadowStrength = 0.7f});
}

/// The hero's start points on the ring road for most heroes. They are not the corners but points along the sides,
/// placed so that each pairing of the finish table makes a run of its own length along the streets: a first-level
/// run goes most of the way round the city (about 900 m), the later bands 450 to 700 m through it with more
/// enemies; for titans one start and two finishes.
constexpr Vec2 kStarts[] = {{-1, 1}, {1, -0.4f}, {0.7f, 1}, {-0.5f, -1}};

Object& StartPoints(Scene& scene) {
    const float ring = StreetGrid::kRing;
    Object& spawner = scene.CreateObject("PlayerSpawner");
    Object& corners = scene.CreateObject("Corners", &spawner);
    for (const Vec2 at : kStarts)
        scene.CreateObject("Point", &corners).transform.SetPosition({at.x * ring, kStartHeight, at.y * ring});
    Object& titan = scene.CreateObject("Titan", &spawner);
    for (const Vec2 at : {Vec2{-ring, -ring}, Vec2{ring, ring}, Vec2{ring, -ring}})
        scene.CreateObject("Point", &titan).transform.SetPosition({at.x, kStartHeight, at.y});
    return spawner;
}

}  // namespace

void BuildGameScene(Scene& scene) {
    LevelBuild::AddLevelFrame(scene);
    SetTheSky(scene);
    Object& generatorObject = scene.CreateObject("CityGenerator");
    FillCityGenerator(generatorObject.Add<CityGenerator>());
    Object& starter = scene.CreateObject("StartGenerateMap");
    auto& sample = starter.Add<RunTimeSample>();
    sample.cg = generatorObject;
    starter.Add<StartGenerateMap>().bakeSettings = CitySettings();
    LevelBuild::AddLevelFlow(scene, starter, StartPoints(scene), kEnemyCap, CityBossTemplates());
    starter.Add<EnviroumentSpawner>()._enviroumentTemplates = CityPropTemplates();
}

}  // namespace Wavebreak
