#include "content/scenes/PerkYard.h"

#include <memory>

#include "content/bosses/Bosses.h"
#include "content/levels/LevelFlow.h"
#include "content/levels/LevelFrame.h"
#include "content/loot/LootTemplates.h"
#include "content/scenes/SceneLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "perks/YardCrowd.h"
#include "platform/PlatformServices.h"
#include "services/ServiceSettings.h"
#include "world/flow/StartDesertMap.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kFieldSize = 400;
constexpr float kFloorDepth = 1;
constexpr float kPointHeight = 1;
constexpr int kEnemyCap = 4;
constexpr int kCrowd = 4;
constexpr float kCrowdRadius = 6;
/// The crowd only grazes the hero, so that a long trial of its perks does not end in its death.
constexpr int kCrowdDamage = 1;
/// Spawn points ahead of the hero: within the ordinary heroes' window and within the titans'.
constexpr float kNearPoints[] = {30, 45, 60, 80};
constexpr float kFarPoints[] = {90, 140};
constexpr float kFinishAhead = 190;
/// A pistol a few steps ahead of the hero's start, for the perk that needs a weapon in hands.
constexpr Vec3 kGunAt{0, 0.3f, 2.8f};

void SkyAndSun(Scene& scene) {
    ApplyLook(scene, {.skyTop = Color::Hex(0x3A74C8),
                      .skyHorizon = Color::Hex(0xCFE3F2),
                      .skyGround = Color::Hex(0x6F7F62),
                      .sunColor = Color::Hex(0xFFF1DC)});
}

void Floor(Scene& scene) {
    Object& floor = scene.CreateObject("Floor");
    auto material = std::make_shared<Material>();
    material->color = Color::Hex(0x7D8C6A);
    floor.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Plane({kFieldSize, kFieldSize}, {40, 40})), material);
    floor.Add<BoxCollider>(Vec3{kFieldSize, kFloorDepth, kFieldSize}, Vec3{0, -kFloorDepth / 2, 0});
}

void SpawnPoints(Scene& scene) {
    Object& group = scene.CreateObject("Spawn Points");
    const auto add = [&](float x, float z) {
        Object& point = scene.CreateObject("Respawn", &group);
        point.transform.SetPosition({x, kPointHeight, z});
        point.tag = "Respawn";
    };
    for (const float z : kNearPoints) add(8, z);
    for (const float z : kFarPoints) add(-8, z);
}

Object& HeroAndFinish(Scene& scene) {
    Object& spawner = scene.CreateObject("PlayerSpawner");
    scene.CreateObject("Hero Point", &spawner).transform.SetPosition({0, 0.2f, 0});
    scene.CreateObject("Finish Point", &spawner).transform.SetPosition({0, 0.2f, kFinishAhead});
    return spawner;
}

}  // namespace

void BuildPerkYard(Scene& scene) {
    LevelBuild::AddLevelFrame(scene);
    // The yard is entered by name, past the menu that would start the adverts, and the perks offer videos.
    if (PlatformServices::IsInstalled())
        PlatformServices::Get().GetAdverts().Initialize(ServiceSettings::current.AdsAppKey);
    SkyAndSun(scene);
    Floor(scene);
    SpawnPoints(scene);
    Object& spawner = HeroAndFinish(scene);
    Object& starterObject = scene.CreateObject("StartDesertMap");
    starterObject.Add<StartDesertMap>();
    LevelBuild::AddLevelFlow(scene, starterObject, spawner, kEnemyCap, BossTemplates());
    scene.Instantiate(LootTemplates::LootGunTemplate(GunKind::Pistol), kGunAt);
    YardCrowd& crowd = starterObject.Add<YardCrowd>();
    crowd.count = kCrowd;
    crowd.radius = kCrowdRadius;
    crowd.damage = kCrowdDamage;
}

}  // namespace Wavebreak
