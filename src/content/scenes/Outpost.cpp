#include "content/scenes/Outpost.h"

#include "content/ai/AIEnemies.h"
#include "content/scenes/HeroStage.h"
#include "content/scenes/OutpostParts.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Scene.h"
#include "kit/SpawnZone.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/ai/MovementBehavior.h"

namespace Wavebreak {

using namespace Engine;
using namespace OutpostParts;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

constexpr uint32_t kYardColor = 0xB9C98F, kFarColor = 0xC9B98F, kCrateColor = 0xD98C3F, kWallColor = 0xE7DCC8;
constexpr int kYardArea = 0, kFieldArea = 3;
// The supply cart stands on the field route's last leg; it is left out of the field's mesh and cuts its own hole.
constexpr Vec3 kCartAt{45, 0.6f, -6}, kCartSize{2, 1.2f, 2};
// The yard's near side ends at z 10, its far side starts at z 13: only the link joins them.
constexpr float kNearEnd = 10, kFarStart = 13;

void BuildYard(Scene& scene) {
    Object& root = scene.CreateObject("Yard zone");
    Block(root, {0, -0.5f, -5}, {30, 1, 30}, kYardColor);
    Block(root, {0, -0.5f, 18}, {30, 1, 10}, kYardColor);
    for (Vec3 crate : {Vec3{-6, 0.6f, -8}, Vec3{7, 0.6f, 2}, Vec3{-9, 0.6f, 6}})
        Block(root, crate, {1.2f, 1.2f, 1.2f}, kCrateColor);
    Block(root, {12, 1.5f, -10}, {0.5f, 3, 8}, kWallColor);
    CoverWall(root, {4, 0, -2}, 3, {0, 0, -1});
    CoverWall(root, {-4, 0, 3}, 3, {0, 0, -1});
    Object& link = scene.CreateObject("Gap link", &root);
    link.transform.SetPosition({-10, 0, (kNearEnd + kFarStart) / 2});
    auto& jump = link.Add<NavMeshLink>();
    jump.startPoint = {0, 0, -2.5f};
    jump.endPoint = {0, 0, 2.5f};

    // Round the yard: from each corner the nearest one it has not just left is the next along the side.
    auto& patrol = Route(scene, "Gate route", {{-8, 0, -12, 2}, {8, 0, -12, 0}, {8, 0, 6, 1}, {-8, 0, 6, 0}},
                         Kit::Helper::NextPointAction::ClosestPoint);
    auto& bridge = Route(scene, "Gap route", {{-10, 0, 4, 1}, {-10, 0, 18, 1}});
    Enemy(scene, "Rifleman", {-8, 0, -12}, 90).MovementBehaviour = &patrol;
    Enemy(scene, "Gunner", {6, 0, 8}, 180);
    Enemy(scene, "Rocketeer", {10, 0, 18}, 180);
    Enemy(scene, "Torcher", {-3, 0, 8}, 180);
    Enemy(scene, "Brawler", {-10, 0, 4}, 0).MovementBehaviour = &bridge;
    Enemy(scene, "Sentry", {0, 0, 20}, 180);
    Grass(scene, {-8, 0, -4}, {5, 4}, false);
    Grass(scene, {8, 0, -5}, {4, 3}, true);
    AddZone(root, kYardArea);
}

void BuildField(Scene& scene) {
    Object& root = scene.CreateObject("Field zone");
    Block(root, {45, -0.5f, 0}, {24, 1, 24}, kFarColor);
    Block(root, {45, 0.75f, 3}, {4, 1.5f, 0.5f}, kWallColor);
    // The hound trots to the field's west edge and holds there: its route ends at a stop.
    auto& trot = Route(scene, "Hound route", {{40, 0, -4, 0}, {36, 0, -4, 0}});
    trot.points.back().action = Kit::Helper::NextPointAction::Stop;
    Enemy(scene, "Hound", {40, 0, -4}, 270).MovementBehaviour = &trot;
    // Not a child of the zone's root, so the mesh is built without it; parked, it carves its hole.
    Object& cart = Block(scene.CreateObject("Supply cart"), kCartAt, kCartSize, kCrateColor);
    auto& carve = cart.Add<NavMeshObstacle>();
    carve.size = kCartSize;
    carve.carving = true;
    // The riflemen that the field's entry copies.
    Kit::AIController& rifleman = Enemy(scene, "Rifleman", {45, 0, 8}, 180, false);
    Kit::AIArea& field = AddZone(root, kFieldArea);
    Object& gate = scene.CreateObject("Field spawn");
    gate.transform.SetPosition({48, 0, 8});
    gate.transform.SetLocalScale({4, 1, 3});
    field.spawnZones.emplace_back(&gate.Add<Kit::SpawnZone>());
    // The field's riflemen sweep it in no set order: from each corner on to one of the two they did not just leave.
    auto& sweep = Route(scene, "Field route", {{38, 0, 6, 1}, {52, 0, 6, 1}, {52, 0, -6, 1}, {38, 0, -6, 1}},
                        Kit::Helper::NextPointAction::RandomPoint);
    Kit::Helper::EnemyToSpawn entry{&rifleman, 2, 4};
    entry.movementBehavior = &sweep;
    field.enemiesToSpawn.push_back(entry);
}

}  // namespace

void BuildOutpost(Scene& scene) {
    DefineKitLayers();
    AddStageLook(scene);
    BuildYard(scene);
    BuildField(scene);
    AddSession(scene, {0, 0, -16}, 0);
}

}  // namespace Wavebreak
