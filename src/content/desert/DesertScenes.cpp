#include "content/desert/DesertScenes.h"
#include "content/bosses/Bosses.h"
#include "content/levels/LevelFlow.h"
#include "content/levels/LevelFrame.h"

#include <cmath>

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/Places.h"
#include "content/desert/DesertTerrain.h"
#include "content/scenes/SceneLook.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/flow/StartDesertMap.h"
#include "world/flow/StartDesertTitan.h"

namespace Wavebreak {

using namespace Engine;
using CityMaterials::kPlainWall;

namespace {

// Waves come 25 to 55 m ahead of an ordinary hero and 70 to 200 m ahead of a titan.
constexpr DesertPlan kDesert{1, 600, 24, 40, PlayerSpawner::kDesertLook};
constexpr DesertPlan kTitanDesert{3, 1000, 60, 80, PlayerSpawner::kDesertTitanLook};
constexpr float kLootSpacing = 55;
constexpr float kPointHeight = 1;
constexpr int kEnemyCap = 12;

/// A clear blue sky over a warm haze, chosen as the hero's camera shows them.
void SetTheSky(Scene& scene, const DesertPlan& plan) {
    // The quality level's draw distance pulls the fog in; these keep the first hundred metres clear.
    ApplyLook(scene, {.skyTop = plan.Paint(Color::Hex(0x3C7FD9)),
                      .skyHorizon = plan.Paint(Color::Hex(0xBFD9EE)),
                      .skyGround = plan.Paint(Color::Hex(0xC8A070)),
                      .fogColor = plan.Paint(Color::Hex(0xE3CDA8)),
                      .fogStart = 220,
                      .fogEnd = 420,
                      .ambient = 0.5f,
                      .sunTurn = {40, -50, 0},
                      .sunColor = Color::Hex(0xFFE7C2),
                      .sunIntensity = 1.3f});
}

Object& Point(Scene& scene, Object* parent, const char* name, Vec3 at, const char* tag = nullptr) {
    Object& point = scene.CreateObject(name, parent);
    point.transform.SetPosition(at);
    if (tag) point.tag = tag;
    return point;
}

/// Enemy spawn points on both sides of the route and loot points down its middle.
void RoutePoints(Scene& scene, const DesertPlan& plan) {
    Object& spawns = scene.CreateObject("Spawn Points");
    const float spacing = plan.spawnSpacing;
    int side = 0;
    for (const float z : Places(spacing, plan.length - spacing, spacing)) {
        const float x = (side++ % 2 ? 1.0f : -1.0f) * plan.routeHalfWidth * 0.7f;
        Point(scene, &spawns, "Respawn", {x, kPointHeight, z}, "Respawn");
    }
    Object& loot = scene.CreateObject("Loot Points");
    for (const float z : Places(kLootSpacing * plan.scale, plan.length - 20 * plan.scale, kLootSpacing * plan.scale))
        Point(scene, &loot, "LootPoint", {std::sin(z) * plan.routeHalfWidth * 0.4f, kPointHeight, z}, "LootPoint");
}

Object& StartAndFinish(Scene& scene, const DesertPlan& plan) {
    Object& spawner = scene.CreateObject("PlayerSpawner");
    Point(scene, &spawner, "Hero Point", {0, 0.2f, 8 * plan.scale});
    Object& finish = Point(scene, &spawner, "Finish Point", {0, 0.2f, plan.length - 25 * plan.scale});
    finish.transform.SetRotation(Euler(0, 180, 0));
    return spawner;
}

/// What lies around the start: a broken-down truck and crates, or a camp of tents. The starter shows one.
struct Layouts {
    Object& first;
    Object& second;
};

Layouts StartLayouts(Scene& scene, const DesertPlan& plan) {
    const float s = plan.scale;
    Object& first = scene.CreateObject("Start1");
    MeshData wreck;
    CityShapes::Car(wreck, {6 * s, 0, 14 * s}, 30, Color::Hex(0xC8553D));
    for (int i = 0; i < 4; ++i)
        CityShapes::PlainBox(wreck,
                             Vec3{-6.0f - static_cast<float>(i) * 1.3f, 0.6f, 12.0f + static_cast<float>(i % 2)} * s,
                             Vec3{1.2f * s}, Color::Hex(0xB8864B), kPlainWall);
    first.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(wreck)), CityMaterials::Facade());
    first.Add<BoxCollider>(Vec3{2, 1.5f, 4.4f} * s, Vec3{6, 0.75f, 14} * s);

    Object& second = scene.CreateObject("Start2");
    MeshData camp;
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = Vec3{(i - 1) * 7.0f, 0, 18.0f + static_cast<float>(i % 2) * 3} * s;
        MeshData tent = MeshBuilder::Cone(2.6f * s, 3 * s, 4, {.color = Color::Hex(i % 2 ? 0xE86A5C : 0xF2C14E)});
        CityMaterials::Paint(tent, kPlainWall);
        camp.Append(tent, TRS(at + Vec3{0, 1.5f * s, 0}, Euler(0, 45, 0), Vec3{1}));
    }
    CityShapes::PlainCylinder(camp, Vec3{0, 0, 13} * s, 0.8f * s, 0.3f * s, 8, Color::Hex(0x5B4636));
    second.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(camp)), CityMaterials::Facade());
    second.SetActive(false);
    return {first, second};
}

/// The map, and the starter of type `Starter` with the waves, the HUD and the hero spawner.
template <class Starter>
Starter& BuildDesert(Scene& scene, const DesertPlan& plan, const char* starterName) {
    LevelBuild::AddLevelFrame(scene);
    SetTheSky(scene, plan);
    AddDesertTerrain(scene, plan);
    RoutePoints(scene, plan);
    Object& spawner = StartAndFinish(scene, plan);
    Object& starterObject = scene.CreateObject(starterName);
    auto& starter = starterObject.Add<Starter>();
    LevelBuild::AddLevelFlow(scene, starterObject, spawner, kEnemyCap, BossTemplates());
    return starter;
}

}  // namespace

void BuildDesertScene(Scene& scene) {
    StartDesertMap& starter = BuildDesert<StartDesertMap>(scene, kDesert, "StartDesertMap");
    const Layouts layouts = StartLayouts(scene, kDesert);
    starter.Start1 = layouts.first;
    starter.Start2 = layouts.second;
}

void BuildDesertTitan(Scene& scene) {
    BuildDesert<StartDesertTitan>(scene, kTitanDesert, "StartDesertTitan");
    // The titans' starter shows the first layout as it is built.
    StartLayouts(scene, kTitanDesert);
}

}  // namespace Wavebreak
