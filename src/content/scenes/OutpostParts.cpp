/*
 * Puts together the pieces of the kit AI's test grounds, creating objects in the scene and handing
 * back references where a caller has more to set. Grass finds its layer by name, so the kit's
 * layer names must be defined before it runs. Solid pieces go under a zone's root first and
 * AddZone comes after them, since the zone gathers colliders from the root's children. CoverWall
 * builds on Block, so its walls enter the mesh like other blocks, while routes, grass and enemies
 * are created outside any zone root.
 */
#include "content/scenes/OutpostParts.h"

#include <memory>

#include "content/ai/AIEnemies.h"
#include "content/camera/HeroCamera.h"
#include "content/characters/Hero.h"
#include "content/scenes/Range.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/ai/Cover.h"
#include "kit/ai/MovementBehavior.h"
#include "kit/ai/StealthZone.h"
#include "kit/controller/Controller.h"

namespace Wavebreak::OutpostParts {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

// The index is only a proposal: a name that is already defined keeps the index it has, so code
// must look layers up by name.
struct KitLayer {
    int index;
    const char* name;
};
constexpr KitLayer kLayers[] = {{9, Kit::Helper::kCharacterLayer}, {10, Kit::Helper::kEnemyLayer},
                                {11, Kit::Helper::kGrassLayer},    {12, Kit::Helper::kNoiseLayer},
                                {13, Kit::Helper::kHeadLayer},     {14, Kit::Helper::kSmokeLayer}};
constexpr float kCoverHeight = 1.1f;
constexpr float kCoverThickness = 0.5f;
// Measured from the wall's middle, so with a thickness of 0.5 a cover point stands 0.9 - 0.25 =
// 0.65 behind the wall's face.
constexpr float kCoverPointBack = 0.9f;
constexpr float kGrassHeight = 1.2f;
constexpr float kHeroHeight = 1.8f;
constexpr uint32_t kCoverColor = 0x8C7B6A, kGrassColor = 0x5FAE3C;

// One material serves blocks and grass alike, because their colour is carried by the mesh.
// Changing it through one object would change them all.
std::shared_ptr<Material> Matte() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->smoothness = 0.1f;
        return m;
    }();
    return material;
}

}  // namespace

void DefineKitLayers() {
    for (const KitLayer& layer : kLayers)
        if (Layers::FromName(layer.name) < 0) Layers::Define(layer.index, layer.name);
    // Characters pass through one another. The rule is set on the current physics world, so
    // without one at the time of the call it is skipped.
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        const int character = Layers::FromName(Kit::Helper::kCharacterLayer);
        world->IgnoreLayerCollision(character, character);
    }
}

Object& Block(Object& parent, Vec3 centre, Vec3 size, uint32_t color) {
    Object& block = parent.OwnerScene().CreateObject("Block", &parent);
    // The centre is a world position, whatever the parent's own place.
    block.transform.SetPosition(centre);
    block.Add<BoxCollider>(size);
    block.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(size, {.color = Color::Hex(color)})), Matte());
    AddRangeSurface(block, RangeLayout::kStoneKind);
    return block;
}

Kit::AIArea& AddZone(Object& root, int area) {
    // Set up while inactive, so that the zone is created with its settings.
    const bool active = root.ActiveSelf();
    root.SetActive(false);
    Kit::AIArea& zone = root.Add<Kit::AIArea>();
    zone.collectObjects = NavCollectObjects::Children;
    zone.useGeometry = NavGeometry::PhysicsColliders;
    zone.defaultArea = area;
    // Restores the saved state instead of forcing it on, so a root that came in inactive stays
    // inactive.
    root.SetActive(active);
    return zone;
}

Kit::AIController& Enemy(Scene& scene, std::string_view design, Vec3 at, float yaw, bool active) {
    Object& root = scene.CreateObject(std::string(design));
    // Switched before the enemy is built on it, so that an inactive template gets its components
    // without waking them. The design has to be a name that FindAIEnemyDesign knows.
    root.SetActive(active);
    root.transform.SetPositionAndRotation(at, Euler(0, yaw, 0));
    return BuildAIEnemy(root, *FindAIEnemyDesign(design));
}

Kit::MovementBehavior& Route(Scene& scene, std::string_view name, std::initializer_list<Vec4> pointsAndWaits,
                             Kit::Helper::NextPointAction action) {
    Object& root = scene.CreateObject(std::string(name));
    Kit::MovementBehavior& route = root.Add<Kit::MovementBehavior>();
    // A stop {4, 0, 7, 2} stands at (4, 0, 7) with a pause of 2. The route points at these
    // objects, which are its children and so live as long as it does.
    for (const Vec4& p : pointsAndWaits) {
        Object& stop = scene.CreateObject("Stop", &root);
        stop.transform.SetPosition({p.x, p.y, p.z});
        route.points.push_back({&stop, p.w, action});
    }
    return route;
}

void CoverWall(Object& parent, Vec3 centre, float length, Vec3 facing) {
    // The wall runs along the world axis nearer to `across`, so a slanted `facing` still gives an
    // axis-aligned wall. It must not be zero or vertical, or no direction across is left. Facing
    // (0, 0, 1) with length 4 gives a wall 4 wide in x, with points at x -1.2 and 1.2 and z -0.9
    // from the centre.
    const Vec3 across = Normalized(Cross(kUp, facing));
    const bool alongX = std::abs(across.x) > std::abs(across.z);
    const Vec3 size =
        alongX ? Vec3{length, kCoverHeight, kCoverThickness} : Vec3{kCoverThickness, kCoverHeight, length};
    // `centre` lies on the ground, so the block is raised by half its height, 0.55, to stand on
    // it.
    Object& wall = Block(parent, centre + kUp * (kCoverHeight / 2), size, kCoverColor);
    wall.name = "Cover";
    Kit::Cover& cover = wall.Add<Kit::Cover>();
    for (float side : {-0.3f, 0.3f}) {
        Object& spot = parent.OwnerScene().CreateObject("Cover point", &parent);
        spot.transform.SetPosition(centre - Normalized(facing) * kCoverPointBack + across * (side * length));
        auto point = std::make_shared<Kit::AIHelper::CoverPoint>();
        point->pointTransform = &spot;
        point->parentCover = &cover;
        cover.points.push_back(point);
    }
}

void Grass(Scene& scene, Vec3 centre, Vec2 size, bool crouchOnly) {
    Object& patch = scene.CreateObject(crouchOnly ? "Low grass" : "Tall grass");
    patch.layer = Layers::FromName(Kit::Helper::kGrassLayer);
    patch.transform.SetPosition(centre);
    // The patch's scale sets its area: the blades' mesh is one by one and stretches with it, while
    // y stays 1 to keep the height.
    patch.transform.SetLocalScale({size.x, 1, size.y});
    patch.Add<Kit::StealthZone>().hideOnlyWhenSquatting = crouchOnly;
    Object& blades = scene.CreateObject("Blades", &patch);
    blades.layer = patch.layer;
    blades.transform.SetLocalPosition({0, kGrassHeight / 2, 0});
    blades.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box({1, kGrassHeight * (crouchOnly ? 0.6f : 1), 1},
                                                                     {.color = Color::Hex(kGrassColor)})),
                             Matte());
}

Object& Hero(Scene& scene, Vec3 at) {
    Object& hero = SpawnHero(scene, 0, at);
    // The controller comes before the zones and the camera, as the zones are added with its body
    // parts and the camera is attached to it.
    Kit::Controller& controller = AddHeroController(hero);
    controller.CameraParameters.activeTD = false;
    AddBodyZones(hero, controller.BodyParts, kHeroHeight);
    AttachHeroCamera(hero, controller, false);
    return hero;
}

}  // namespace Wavebreak::OutpostParts
