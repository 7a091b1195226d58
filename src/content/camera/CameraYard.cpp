/*
 * Builds a small test scene for the hero camera out of coloured boxes and one playable hero. A
 * table of blocks gives the floor, walls and crates, each of which becomes a collider with a
 * matching mesh, and the hero is spawned once they stand.
 */
#include "content/camera/CameraYard.h"

#include <array>
#include <memory>

#include "content/camera/HeroCamera.h"
#include "content/characters/Hero.h"
#include "content/heroes/PlayableHero.h"
#include "content/scenes/HeroStage.h"
#include "content/scenes/LevelLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/controller/Controller.h"

namespace Wavebreak {

using namespace Engine;

namespace {

struct Block {
    Vec3 centre, size;
    uint32_t color;
};

// The floor is 1 thick around y -0.5, so its top is at 0. Blocks rest on it when their centre is
// at half their height, as the crate of 1.5 at 0.75 does.
constexpr Block kFloor{{0, -0.5f, 0}, {40, 1, 40}, 0x9FD28C};
constexpr std::array kBlocks{
    Block{{0, 1.5f, -1.4f}, {8, 3, 0.4f}, 0xE7DCC8},  // the wall behind the hero's start
    Block{{-4, 0.5f, 4}, {1, 1, 1}, 0xD98C3F},        // crates
    Block{{3, 0.75f, 6}, {1.5f, 1.5f, 1.5f}, 0x4F8FD9}, Block{{-1, 0.4f, 9}, {0.8f, 0.8f, 0.8f}, 0xD9534F},
    Block{{6, 2, 1}, {0.4f, 4, 10}, 0xC9BFA8},  // a side wall
};

void AddBlock(Scene& scene, const Block& block) {
    Object& object = scene.CreateObject("Block");
    object.transform.SetPosition(block.centre);
    // Collider and mesh take the same size, so what stops the camera is what the player sees.
    object.Add<BoxCollider>(block.size);
    auto material = std::make_shared<Material>();
    material->smoothness = 0.1f;
    object.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(block.size, {.color = Color::Hex(block.color)})),
                             std::move(material));
}

}  // namespace

void BuildCameraYard(Scene& scene) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) SetUpLevelLayers(*world);
    AddStageLook(scene);
    AddBlock(scene, kFloor);
    for (const Block& block : kBlocks) AddBlock(scene, block);
    // The hero starts 0.02 above the floor's top, not sunk into it, and 1.2 in front of the near
    // face of the wall behind.
    const PlayableHero hero = SpawnPlayableHero(scene, 0, {0, 0.02f, 0});
    // The yard has no top-down camera, so the view button goes between third and first person.
    hero.controller.CameraParameters.activeTD = false;
}

}  // namespace Wavebreak
