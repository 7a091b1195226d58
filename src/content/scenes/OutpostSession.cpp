// The Outpost's kit session: the HUD with its menus and minimap, the session manager that spawns the hero at the
// gate, and the hero it spawns, armed with kit guns and free to switch between every camera mode.
#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ai/AIEnemies.h"
#include "content/camera/HeroCamera.h"
#include "content/characters/Hero.h"
#include "content/guns/GunTemplates.h"
#include "content/hud/Hud.h"
#include "content/scenes/KitYard.h"
#include "content/scenes/OutpostParts.h"
#include "content/theme/Widget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/SpawnZone.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/minimap/Blip.h"
#include "kit/session/GameManager.h"
#include "kit/weapons/WeaponController.h"

namespace Wavebreak::OutpostParts {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

constexpr float kHeroHeight = 1.8f;
/// The guns the hero carries, one a slot, with the damage of one bullet (a shotgun's pellet). Without the game's
/// own gun on them, the kit's attack does the damage.
struct Carried {
    GunKind kind;
    int damage;
};
constexpr Carried kArsenal[] = {{GunKind::AK74, 25}, {GunKind::Pistol, 20}, {GunKind::Shotgun, 12}};
constexpr Vec3 kSpawnArea{3, 1, 3};
/// The map covers both zones: its middle and its side in metres.
constexpr Vec3 kMapCentre{20, 0, 2};
constexpr float kMapSide = 80;
constexpr int kMapPixels = 256;
constexpr Color kMapGround = Color::Hex(0xB9C98F), kMapWall = Color::Hex(0x6E6455), kMapVoid = Color::Hex(0x3A4A5A);
/// Colliders reaching no higher than this are floor on the map.
constexpr float kFloorTop = 0.1f;
constexpr float kBlipRange = 30;
constexpr float kMapDrop = 190;

int MapPixel(float world, float centre) {
    return static_cast<int>(std::floor(((world - centre) / kMapSide + 0.5f) * kMapPixels));
}

/// A top view of the solid colliders: floors in one colour, whatever stands on them in another.
std::shared_ptr<Texture> PaintMap(const Scene& scene) {
    Pixels map = Pixels::Filled(kMapPixels, kMapPixels, kMapVoid);
    std::vector<BoxCollider*> boxes = scene.FindAllOf<BoxCollider>(true);
    // Floors first, so that walls and crates lie over them.
    std::stable_partition(boxes.begin(), boxes.end(),
                          [](const BoxCollider* box) { return box->Bounds().Max().y <= kFloorTop; });
    for (const BoxCollider* box : boxes) {
        if (box->IsTrigger()) continue;
        const Bounds bounds = box->Bounds();
        const Color color = bounds.Max().y <= kFloorTop ? kMapGround : kMapWall;
        for (int y = MapPixel(bounds.Min().z, kMapCentre.z); y <= MapPixel(bounds.Max().z, kMapCentre.z); ++y)
            for (int x = MapPixel(bounds.Min().x, kMapCentre.x); x <= MapPixel(bounds.Max().x, kMapCentre.x); ++x)
                if (x >= 0 && y >= 0 && x < kMapPixels && y < kMapPixels) map.Set(x, y, color);
    }
    return Texture::FromPixels(std::move(map));
}

Kit::Helper::MinimapParameters OutpostMap(Scene& scene) {
    Kit::Helper::MinimapParameters map;
    map.useMinimap = true;
    map.mapTexture = PaintMap(scene);
    map.blipsAreAlwaysVisible = true;
    map.scaleBlipsByDistance = true;
    map.blipsVisibleDistance = kBlipRange;
    // The example lies flat over both zones, its up edge to the north.
    Object& example = scene.CreateObject("Map Example");
    example.transform.SetPosition(kMapCentre);
    example.transform.SetEulerAngles({90, 0, 0});
    example.Add<UiRect>().size = {kMapSide, kMapSide};
    map.mapExample = &example.Add<Image>();
    return map;
}

/// The kit guns the hero's slots copy: inactive objects in the scene, one a gun.
void FillSlots(Kit::InventoryManager& inventory, Scene& scene) {
    size_t slot = 0;
    for (const Carried& carried : kArsenal) {
        Object* gun = scene.Find(GunTemplateName(carried.kind), true);
        if (!gun) {
            gun = &scene.CreateObject(GunTemplateName(carried.kind));
            gun->SetActive(false);
            BuildGunWeapon(*gun, carried.kind);
            if (auto* attack = gun->Get<Kit::WeaponController>()) {
                // Each fire mode brings its own figures when it is chosen.
                attack->A().weapon_damage = carried.damage;
                for (auto& mode : attack->A().BulletsSettings) mode.weapon_damage = carried.damage;
            }
        }
        inventory.slots[slot++].weaponSlotInInspector = {{.weapon = gun}};
    }
}

/// The hero as the session spawns it, on the template's root itself: the AI asks a body part's root whether it
/// is a character. With its guns, controller and camera.
void BuildOutpostHero(Object& hero) {
    Scene& scene = hero.OwnerScene();
    DressHero(hero, 0);
    FillSlots(hero.Add<Kit::InventoryManager>(), scene);
    Kit::Controller& controller = AddHeroController(hero);
    controller.CameraParameters.activeTD = true;
    AddBodyZones(hero, controller.BodyParts, kHeroHeight);
    AttachHeroCamera(hero, controller, false);
    auto& blip = hero.Add<Kit::Blip>();
    blip.icon = BlipPicture(BlipShape::Arrow);
    blip.rotateWithObject = true;
}

}  // namespace

void AddSession(Scene& scene, Vec3 spawnAt, float heading) {
    RegisterBlipArrows();
    Object& hud = AddLevelHud(scene);
    auto& root = hud.Require<Kit::UIManager>();
    // The level HUD keeps its perk buttons over the corner; the kit's map sits below them here.
    if (Image* mask = root.CharacterUI.mapMask.Get()) mask->Area().position.y -= kMapDrop;
    AddKitMenus(Widget(hud), root);
    AddKitSession(scene, {spawnAt, heading, kSpawnArea, OutpostMap(scene), {"Kit Hero", BuildOutpostHero}});
}

}  // namespace Wavebreak::OutpostParts
