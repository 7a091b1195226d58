/*
 * Builds a walled test yard and a kit session to play in it. One table of boxes feeds both the
 * solid blocks and the painted minimap, so the two stay in step. BuildKitYard prepares layers and
 * blip pictures first, then places the blocks, the fire, the HUD with its menus, and finally the
 * session. The session gets the hero as a template whose builder runs for a given root, so no hero
 * is created directly here. AddKitSession and the blip functions are also open to other scenes.
 */
#include "content/scenes/KitYard.h"

#include <array>
#include <cmath>
#include <memory>

#include "content/camera/HeroCamera.h"
#include "content/characters/Hero.h"
#include "content/hud/Hud.h"
#include "content/scenes/HeroStage.h"
#include "content/theme/Widget.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/DamageZone.h"
#include "kit/SpawnZone.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/Blip.h"
#include "kit/session/GameManager.h"

namespace Wavebreak {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

/// The layer the kit keeps characters on, when the project has not named it yet.
constexpr int kCharacterLayer = 9;
constexpr float kYardSize = 40;
constexpr int kMapPixels = 256;
constexpr float kMapDrop = 190;

// One box in world units, used twice: AddStatic makes its collider and mesh, and PaintBlock draws
// its footprint on the map.
struct Block {
    Vec3 centre, size;
    uint32_t color;
    bool marked;  ///< Carries a minimap blip.
};

// The top face lies at y = 0, as the centre is half the height below it. It stays out of `kBlocks`
// because PaintMap fills the whole picture with its colour instead.
constexpr Block kGround{{0, -0.5f, 0}, {kYardSize, 1, kYardSize}, 0x8CC97A, false};
// The order matters for the map: later blocks paint over earlier ones, so the crate must come
// after the deck it stands on.
constexpr std::array kBlocks{
    Block{{0, 1.5f, 19.8f}, {40, 3, 0.4f}, 0xE7DCC8, false},  // the walls round the yard
    Block{{0, 1.5f, -19.8f}, {40, 3, 0.4f}, 0xE7DCC8, false},
    Block{{19.8f, 1.5f, 0}, {0.4f, 3, 40}, 0xD9CDB6, false},
    Block{{-19.8f, 1.5f, 0}, {0.4f, 3, 40}, 0xD9CDB6, false},
    Block{{10, 0.75f, 10}, {8, 1.5f, 8}, 0xB8A98C, false},      // a raised deck
    Block{{10, 2.1f, 10}, {1.2f, 1.2f, 1.2f}, 0xD98C3F, true},  // a crate on the deck, above the hero
    Block{{-6, 0.5f, 6}, {1, 1, 1}, 0x4F8FD9, true},
    Block{{6, 0.6f, -8}, {1.2f, 1.2f, 1.2f}, 0xD9534F, true},
    Block{{-10, 0.5f, -5}, {1, 1, 1}, 0x9C6ADE, true},
};
/// The burning patch in the far corner.
constexpr Vec3 kFireAt{-4, 0.02f, 14}, kFireSize{5, 0.04f, 5};
// The visible patch is only 0.04 thick; the zone that burns is this tall, to take in a standing
// body.
constexpr float kFireHeight = 2;
constexpr int kFireDamage = 25;
constexpr Vec3 kSpawnAt{0, 0, -4}, kSpawnArea{4, 1, 4};
constexpr float kSpawnHeading = 30;
/// Where the session's overview camera stands, from the spawn point, looking at it.
constexpr Vec3 kOverviewFrom{0, 25, -25};

/// One matte material for the whole yard.
std::shared_ptr<Material> Plain() {
    // Made on the first call and shared from then on, so a change to it shows on every block and
    // on the fire.
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->smoothness = 0.1f;
        return m;
    }();
    return material;
}

// The object is created without a parent. BuildKitYard counts on that when it picks the newest
// root to put a blip on.
void AddStatic(Scene& scene, const Block& block) {
    Object& object = scene.CreateObject("Yard Block");
    object.transform.SetPosition(block.centre);
    object.Add<BoxCollider>(block.size);
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Box(block.size, {.color = Color::Hex(block.color)}));
    object.Add<MeshRenderer>(std::move(mesh), Plain());
}

// Pictures for the minimap, painted in its own plane: x east, y north.
int MapPixel(float world) {
    // Turns a world x or z into a pixel, with the yard's middle at 128: 10 gives (0.25 + 0.5) *
    // 256 = 192. The floor rounds down on both sides of zero, where a bare cast would round
    // negatives up.
    return int(std::floor((world / kYardSize + 0.5f) * kMapPixels));
}

void PaintBlock(Pixels& map, const Block& block) {
    const Color color = Color::Hex(block.color);
    // World z becomes the picture's y. Both ends are included, so even a very thin block paints at
    // least one pixel: a crate from x = -6.5 to -5.5 covers pixels 86 to 92.
    for (int y = MapPixel(block.centre.z - block.size.z / 2); y <= MapPixel(block.centre.z + block.size.z / 2); ++y)
        for (int x = MapPixel(block.centre.x - block.size.x / 2); x <= MapPixel(block.centre.x + block.size.x / 2); ++x)
            map.Set(x, y, color);
}

std::shared_ptr<Texture> PaintMap() {
    Pixels map = Pixels::Filled(kMapPixels, kMapPixels, Color::Hex(kGround.color));
    for (const Block& block : kBlocks) PaintBlock(map, block);
    // The fire is not in `kBlocks`, so it is painted here as a temporary block, last and therefore
    // on top.
    PaintBlock(map, {kFireAt, kFireSize, 0xF2504B, false});
    return Texture::FromPixels(std::move(map));
}

/// A small picture drawn by a test of each pixel's centre, in [-1, 1] both ways.
template <class Inside>
std::shared_ptr<Texture> Icon(Inside inside) {
    constexpr int kSide = 32;
    // The background is transparent white rather than transparent black, so filtered edges do not
    // darken and a tint colours the shape evenly.
    Pixels icon = Pixels::Filled(kSide, kSide, kWhite.WithAlpha(0));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (inside((x + 0.5f) / kSide * 2 - 1, (y + 0.5f) / kSide * 2 - 1)) icon.Set(x, y, kWhite);
    return Texture::FromPixels(std::move(icon));
}

bool Disc(float x, float y) {
    return x * x + y * y < 0.8f;
}
// A triangle with its tip at y = 0.8 and its base at y = -0.8. The half-width grows from 0 at the
// tip to 0.8 at the base, and is 0.4 at y = 0.
bool UpArrow(float x, float y) {
    return y > -0.8f && std::abs(x) < (0.8f - y) / 2;
}
bool DownArrow(float x, float y) {
    return UpArrow(x, -y);
}
// Two diagonal bars clipped to a square: (0.5, 0.4) lies on one, since the difference is 0.1,
// while (0.5, 0) misses both.
bool Cross(float x, float y) {
    constexpr float kArm = 0.22f, kReach = 0.8f;
    return std::abs(x) < kReach && std::abs(y) < kReach && (std::abs(x - y) < kArm || std::abs(x + y) < kArm);
}

void MarkOnMap(Object& object, const std::shared_ptr<Texture>& icon, bool turns) {
    auto& blip = object.Add<Kit::Blip>();
    blip.icon = icon;
    blip.rotateWithObject = turns;
}

void AddFire(Scene& scene) {
    Object& fire = scene.CreateObject("Burning Patch");
    fire.transform.SetPosition(kFireAt);
    // The box is raised by half its height so that it starts at the patch and reaches up from
    // there, rather than being sunk halfway into the ground.
    fire.Add<BoxCollider>(Vec3{kFireSize.x, kFireHeight, kFireSize.z}, Vec3{0, kFireHeight / 2, 0});
    fire.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(kFireSize, {.color = Color::Hex(0xF2504B)})),
                           Plain());
    fire.Add<Kit::DamageZone>().DamagePerSecond = kFireDamage;
}

/// The yard's top-down views: a steep free view, and a locked one looking down from behind.
Kit::CharacterHelper::CameraOffset YardCameraOffset() {
    // Starts from the hero's usual offsets and replaces just the top-down values, so the other
    // views keep theirs.
    auto offset = HeroCameraOffset(false);
    offset.TopDownAngle = 70;
    offset.TD_Distance = 4;
    offset.tdLockCameraAngle = 70;
    offset.TDLockCameraDistance = -3;
    offset.tdLockCameraOffsetY = -2.5f;
    return offset;
}

/// The hero as the session spawns it: the model under the template's root, with its controller and camera.
void BuildKitHero(Object& root) {
    Object& hero = SpawnHero(root.OwnerScene(), 0, Vec3{0, 0.02f, 0});
    hero.SetParent(&root, false);
    // The controller has to exist before the camera is attached, because the camera is set up with
    // it.
    Kit::Controller& controller = AddHeroController(hero);
    controller.CameraParameters.activeTD = true;
    AttachHeroCamera(hero, controller, false).CameraOffset = YardCameraOffset();
    MarkOnMap(hero, Icon(UpArrow), true);
}

Kit::Helper::MinimapParameters YardMap(Scene& scene) {
    Kit::Helper::MinimapParameters map;
    map.useMinimap = true;
    map.mapTexture = PaintMap();
    map.blipsAreAlwaysVisible = true;
    map.scaleBlipsByDistance = true;
    map.blipsVisibleDistance = 15;
    // The example lies flat over the yard, its up edge to the north.
    Object& example = scene.CreateObject("Map Example");
    example.transform.SetEulerAngles({90, 0, 0});
    // The same span that MapPixel assumes for the picture. If the two differed, blips would drift
    // away from the blocks painted under them.
    example.Add<UiRect>().size = {kYardSize, kYardSize};
    map.mapExample = &example.Add<Image>();
    return map;
}

void AddSession(Scene& scene) {
    // The values fill KitSession in the order of its fields, so reordering that struct means
    // changing this line too.
    AddKitSession(scene, {kSpawnAt, kSpawnHeading, kSpawnArea, YardMap(scene), {"Kit Hero", BuildKitHero}});
}

}  // namespace

// Takes the set-up by value so that the map and the hero's template can be moved into the manager.
// The yard's spawn at z = -4 puts the overview camera at (0, 25, -29), looking down at 45 degrees.
Kit::GameManager& AddKitSession(Scene& scene, KitSession setup) {
    Object& overview = scene.CreateObject("Overview Camera");
    overview.transform.SetPosition(setup.spawnAt + kOverviewFrom);
    overview.transform.LookAt(setup.spawnAt);
    Camera& camera = overview.Add<Camera>();
    Object& zone = scene.CreateObject("Spawn Zone");
    zone.transform.SetPosition(setup.spawnAt);
    zone.transform.SetEulerAngles({0, setup.heading, 0});
    zone.transform.SetLocalScale(setup.spawnArea);
    auto& spawnZone = zone.Add<Kit::SpawnZone>();
    Object& session = scene.CreateObject("Game Manager");
    auto& manager = session.Add<Kit::GameManager>();
    manager.defaultCamera = &camera;
    manager.minimapParameters = std::move(setup.map);
    manager.Characters.push_back({std::move(setup.hero), &spawnZone});
    return manager;
}

// Every call paints a new texture, so keep the result and share it when several blips use one
// shape. The cross is drawn after the switch, which leaves a return on every path.
std::shared_ptr<Texture> BlipPicture(BlipShape shape) {
    switch (shape) {
        case BlipShape::Arrow: return Icon(UpArrow);
        case BlipShape::Disc: return Icon(Disc);
        case BlipShape::Cross: break;
    }
    return Icon(Cross);
}

void RegisterBlipArrows() {
    Resources::Add<Texture>("UpBlipArrow", Icon(UpArrow));
    Resources::Add<Texture>("DownBlipArrow", Icon(DownArrow));
}

void BuildKitYard(Scene& scene) {
    // A negative index means the name is not defined yet; a layer the project has already named is
    // left alone.
    if (Layers::FromName("Character") < 0) Layers::Define(kCharacterLayer, "Character");
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreLayerCollision(kCharacterLayer, kCharacterLayer);
    RegisterBlipArrows();
    AddStageLook(scene);
    AddStatic(scene, kGround);
    // Painted once and shared by all the marked blocks.
    const auto crateIcon = Icon(Disc);
    for (const Block& block : kBlocks) {
        AddStatic(scene, block);
        // AddStatic has just created this block as a root, so it is the last one. Nothing may
        // create another root between the two calls.
        if (block.marked) MarkOnMap(*scene.Roots().back(), crateIcon, false);
    }
    AddFire(scene);
    Object& hud = AddLevelHud(scene);
    auto& root = hud.Require<Kit::UIManager>();
    // The level HUD keeps its perk buttons over the corner; the kit's map sits below them here.
    if (Image* mask = root.CharacterUI.mapMask.Get()) mask->Area().position.y -= kMapDrop;
    AddKitMenus(Widget(hud), root);
    AddKitDemo(scene);
    // Comes last, when the HUD's menu records are already filled and the yard is in place.
    AddSession(scene);
}

}  // namespace Wavebreak
