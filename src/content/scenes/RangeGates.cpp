// The range's far end: a wall with a sliding door on the arsenal's line, and a portal pair.
#include <memory>
#include <string>

#include "content/scenes/Range.h"
#include "content/theme/Palette.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/items/Door.h"
#include "kit/items/Portal.h"

namespace Wavebreak {

using namespace Engine;
using namespace RangeLayout;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

constexpr float kWallHeight = 2.4f, kWallThickness = 0.3f, kWallHalfLength = 9;
constexpr float kDoorWidth = 1.8f, kDoorHeight = 2.1f, kLeafThickness = 0.08f;
/// The door opens while the hero is within this depth of the wall, either side.
constexpr float kDoorReach = 1.5f;
constexpr float kDoorSpeed = 2;
constexpr Color kLeafColor = Color::Hex(0xF2A33A);
constexpr Vec3 kPortalTrigger{1.2f, 2.0f, 0.6f};
constexpr float kPortalPost = 0.15f, kPortalHeight = 2.3f, kPortalWidth = 1.5f;
/// The hero comes out this far in front of the twin, clear of its trigger.
constexpr float kExitDistance = 1.6f;
constexpr float kShimmerRate = 40;
constexpr Color kPortalColor = Color::Hex(0x25C2A0), kTwinColor = Color::Hex(0xA05AF0);

Object& Glowing(Scene& scene, std::string name, Object* parent, Vec3 at, MeshData mesh, Color color) {
    Object& object = scene.CreateObject(std::move(name), parent);
    object.transform.SetLocalPosition(at);
    auto material = std::make_shared<Material>();
    material->emission = color.WithAlpha(0.6f);
    object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
    return object;
}

void AddDoorWall(Scene& scene) {
    const float left = kRackX - kDoorWidth / 2, right = kRackX + kDoorWidth / 2;
    const float leftLength = left + kWallHalfLength, rightLength = kWallHalfLength - right;
    AddRangeBlock(scene, "Far Wall", {left - leftLength / 2, kWallHeight / 2, kDoorWallZ},
                  {leftLength, kWallHeight, kWallThickness}, Palette::kSlate, kStoneKind);
    AddRangeBlock(scene, "Far Wall", {right + rightLength / 2, kWallHeight / 2, kDoorWallZ},
                  {rightLength, kWallHeight, kWallThickness}, Palette::kSlate, kStoneKind);
    const float lintel = kWallHeight - kDoorHeight;
    AddRangeBlock(scene, "Lintel", {kRackX, kDoorHeight + lintel / 2, kDoorWallZ}, {kDoorWidth, lintel, kWallThickness},
                  Palette::kSlate, kStoneKind);
}

void AddDoor(Scene& scene) {
    Object& door = scene.CreateObject("Door");
    door.transform.SetPosition({kRackX, kDoorHeight / 2, kDoorWallZ});
    door.Add<BoxCollider>(Vec3{kDoorWidth, kDoorHeight, kDoorReach * 2}).SetTrigger(true);
    Object& leaf = scene.CreateObject("Door Leaf", &door);
    const Vec3 leafSize{kDoorWidth, kDoorHeight, kLeafThickness};
    leaf.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::BevelledBox(leafSize, 0.02f, 1, {.color = kLeafColor})),
                           std::make_shared<Material>());
    leaf.Add<BoxCollider>(leafSize);
    auto& sliding = door.Add<Kit::Door>();
    sliding.door = &leaf;
    sliding.closedPosition = Vec3{0};
    // Into the wall beside the opening, on the wall's near face.
    sliding.openedPosition = {kDoorWidth, 0, kWallThickness};
    sliding.speed = kDoorSpeed;
    sliding.automaticallyClose = true;
}

/// Sparks that rise through the frame all the time, so the way through reads from afar.
void AddShimmer(Scene& scene, Object& portal, Color color) {
    Object& shimmer = scene.CreateObject("Shimmer", &portal);
    shimmer.transform.SetLocalPosition({0, -kPortalTrigger.y / 2, 0});
    auto& sparks = shimmer.Add<ParticleSystem>();
    sparks.main.startLifetime = {1, 1.6f};
    sparks.main.startSpeed = {0.6f, 1.4f};
    sparks.main.startSize = {0.05f, 0.12f};
    sparks.main.startColor = {color, kWhite};
    sparks.emission.rateOverTime = kShimmerRate;
    sparks.shape.type = ParticleShape::Type::Box;
    sparks.shape.boxSize = {kPortalWidth - kPortalPost, 0.05f, 0.1f};
    sparks.shape.rotation = {-90, 0, 0};
    sparks.colorOverLifetime.enabled = true;
}

/// A glowing frame on the ground with the trigger in it; the hero comes out in front of `destination`.
Object& AddPortal(Scene& scene, std::string name, Vec3 at, Color color) {
    Object& portal = scene.CreateObject(std::move(name));
    portal.transform.SetPosition(at + Vec3{0, kPortalTrigger.y / 2, 0});
    portal.Add<BoxCollider>(kPortalTrigger);
    const float halfWidth = kPortalWidth / 2;
    for (const float side : {-halfWidth, halfWidth})
        Glowing(scene, "Post", &portal, {side, kPortalHeight / 2 - kPortalTrigger.y / 2, 0},
                MeshBuilder::Box({kPortalPost, kPortalHeight, kPortalPost}, {.color = color}), color);
    Glowing(scene, "Top", &portal, {0, kPortalHeight - kPortalTrigger.y / 2, 0},
            MeshBuilder::Box({kPortalWidth + kPortalPost, kPortalPost, kPortalPost}, {.color = color}), color);
    AddShimmer(scene, portal, color);
    portal.Add<Kit::Portal>();
    return portal;
}

Object& Exit(Scene& scene, Object& portal, float towardZ) {
    Object& exit = scene.CreateObject(portal.name + " Exit");
    exit.transform.SetPosition(portal.transform.Position() * Vec3{1, 0, 1} + Vec3{0, 0.05f, towardZ * kExitDistance});
    return exit;
}

}  // namespace

void AddRangeDoorAndPortals(Scene& scene) {
    AddDoorWall(scene);
    AddDoor(scene);
    Object& portal = AddPortal(scene, "Portal", kPortal, kPortalColor);
    Object& twin = AddPortal(scene, "Twin Portal", kTwinPortal, kTwinColor);
    // Each sends the hero out in front of the other, on the range's side of it.
    portal.Get<Kit::Portal>()->destination = &Exit(scene, twin, -1);
    twin.Get<Kit::Portal>()->destination = &Exit(scene, portal, 1);
}

}  // namespace Wavebreak
