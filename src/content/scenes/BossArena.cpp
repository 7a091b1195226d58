#include "content/scenes/BossArena.h"

#include "content/bosses/Bosses.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/Places.h"
#include "content/levels/LevelFlow.h"
#include "content/levels/LevelFrame.h"
#include "content/loot/FinishGroup.h"
#include "content/loot/LootTemplates.h"
#include "content/scenes/SceneLook.h"
#include "engine/core/Prefs.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/flow/PlayerSpawner.h"
#include "world/flow/StartDesertMap.h"

namespace Wavebreak {

using namespace Engine;
using CityMaterials::kPlainWall;

namespace {

constexpr float kHalfSide = 30;
constexpr float kWallHeight = 3;
constexpr float kWallThickness = 1;
constexpr float kPillarSpacing = 10;
constexpr int kEnemyCap = 6;
/// The hero walks along +z past the edge of the finish zone, clear of the boss on either side of the zone.
constexpr Vec3 kHeroPoint{4.1f, 0.2f, 0};
/// The cage stands off the hero's line with its zone turned toward it, so that neither the cage nor the boss, on
/// either side of the zone, stands in the hero's way.
constexpr Vec3 kFinishPoint{10, 0.2f, 10};
constexpr float kFinishTurn = -90;
/// A rifle on the hero's way to the finish, since a hero started by name owns no gun to be dropped beside it.
constexpr Vec3 kGunPoint{4.1f, 0.3f, 2.5f};

void SetTheSky(Scene& scene) {
    ApplyLook(scene, {.skyTop = Color::Hex(0x1B1E3C),
                      .skyHorizon = Color::Hex(0xC66B4A),
                      .skyGround = Color::Hex(0x2B2222),
                      .fogColor = Color::Hex(0x7A4A46),
                      .fogStart = 60,
                      .fogEnd = 160,
                      .ambient = 0.55f,
                      .sunTurn = {35, -30, 0},
                      .sunColor = Color::Hex(0xFFD2A8),
                      .sunIntensity = 1.25f});
}

/// The floor of worn flagstones in a checker of two greys, a low wall around it and pillars along the wall.
void Floor(Scene& scene) {
    Object& floor = scene.CreateObject("Arena Floor");
    MeshData mesh;
    const float tile = kPillarSpacing / 2;
    for (const float x : Places(-kHalfSide, kHalfSide, tile))
        for (const float z : Places(-kHalfSide, kHalfSide, tile)) {
            const bool dark = static_cast<int>((x + z) / tile) % 2 != 0;
            CityShapes::PlainBox(mesh, {x + tile / 2, -0.25f, z + tile / 2}, {tile - 0.05f, 0.5f, tile - 0.05f},
                                 Color::Hex(dark ? 0x5E5A57 : 0x77716B), kPlainWall);
        }
    for (int side = 0; side < 4; ++side) {
        const float sign = side % 2 ? 1.0f : -1.0f;
        const bool alongX = side < 2;
        const Vec3 centre =
            alongX ? Vec3{0, kWallHeight / 2, sign * kHalfSide} : Vec3{sign * kHalfSide, kWallHeight / 2, 0};
        const Vec3 size = alongX ? Vec3{2 * kHalfSide, kWallHeight, kWallThickness}
                                 : Vec3{kWallThickness, kWallHeight, 2 * kHalfSide};
        CityShapes::PlainBox(mesh, centre, size, Color::Hex(0x4A3A36), kPlainWall);
        floor.Add<BoxCollider>(size, centre);
        for (const float along : Places(-kHalfSide, kHalfSide, kPillarSpacing, true)) {
            const Vec3 foot = alongX ? Vec3{along, 0, sign * kHalfSide} : Vec3{sign * kHalfSide, 0, along};
            CityShapes::PlainCylinder(mesh, foot, 0.9f, kWallHeight * 2, 8, Color::Hex(0x8C3B2E));
        }
    }
    floor.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), CityMaterials::Facade());
    floor.Add<BoxCollider>(Vec3{2 * kHalfSide, 0.5f, 2 * kHalfSide}, Vec3{0, -0.25f, 0});
}

Object& StartAndFinish(Scene& scene) {
    Object& spawner = scene.CreateObject("PlayerSpawner");
    scene.CreateObject("Hero Point", &spawner).transform.SetPosition(kHeroPoint);
    Object& finish = scene.CreateObject("Finish Point", &spawner);
    finish.transform.SetPosition(kFinishPoint);
    finish.transform.SetRotation(Euler(0, kFinishTurn, 0));
    return spawner;
}

/// The boss the preference names, looked up when the finish places it; the first boss when it names none.
Template ChosenBoss() {
    return {"Arena Boss", [](Object& root) {
                const std::string wanted = Prefs::GetString(kArenaBossPref);
                const std::vector<Template> bosses = BossTemplates();
                const Template* pick = &bosses.front();
                for (const Template& each : bosses)
                    if (each.name == wanted) pick = &each;
                pick->build(root);
            }};
}

}  // namespace

void BuildBossArena(Scene& scene) {
    LevelBuild::AddLevelFrame(scene);
    SetTheSky(scene);
    Floor(scene);
    Object& spawner = StartAndFinish(scene);
    Object& starterObject = scene.CreateObject("StartDesertMap");
    starterObject.Add<StartDesertMap>();
    LevelBuild::AddLevelFlow(scene, starterObject, spawner, kEnemyCap, BossTemplates());
    scene.Instantiate(LootTemplates::LootGunTemplate(GunKind::AK74), kGunPoint);
    spawner.Get<PlayerSpawner>()->_finishTemplate = FinishGroupTemplate({ChosenBoss()});
}

}  // namespace Wavebreak
