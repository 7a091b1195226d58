#include "content/scenes/TwinRange.h"

#include <string_view>

#include "content/enemies/EnemyRig.h"
#include "content/loot/LootTemplates.h"
#include "content/scenes/Range.h"
#include "content/theme/Surfaces.h"
#include "content/theme/Widget.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"
#include "world/guns/Weapon.h"
#include "world/player/OrbitalFollow.h"
#include "world/player/Player.h"
#include "world/player/PlayerController.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr GunKind kGun = GunKind::AK74;
constexpr const char* kGunGlow = "BasicZoneBlue";
/// Rounds in reserve: enough that the range never runs dry.
constexpr int kReserve = 999;
constexpr float kWalkSpeed = 3;
constexpr float kLens = 50;
/// Above the HUD, so the thumbs reach the surface first; the pages still lie over it.
constexpr int kSurfaceOrder = SortOrder::kHud + 1;
constexpr float kPadSize = 320, kKnobSize = 130;
constexpr Color kPadTint = Color::Hex(0xFFFFFF);
/// The enemies stand in a row behind the hero, clear of the props, facing it.
constexpr float kRowZ = -8, kRowStartX = -2.4f, kRowSpacing = 2;
constexpr eEnemyType kTargets[] = {eEnemyType::Default, eEnemyType::Cop, eEnemyType::Glasses};

/// The first object below `from` (itself excluded) with that name.
Object* Below(Object& from, std::string_view name) {
    for (const auto& child : from.Children()) {
        if (child->name == name) return child.get();
        if (Object* found = Below(*child, name)) return found;
    }
    return nullptr;
}

/// The hero's own controller and rig stand down: the surface walks and turns the hero, and the orbit places the
/// camera. The hero keeps its animator, which no longer moves it by the clips.
void HandOverHero(Object& hero) {
    using namespace Halvorn::Brask::Scripts;
    if (auto* character = hero.Get<Controller>()) character->SetEnabled(false);
    if (auto* inventory = hero.Get<InventoryManager>()) inventory->SetEnabled(false);
    for (auto* rig : hero.OwnerScene().FindAllOf<CameraController>(true)) rig->SetEnabled(false);
    if (auto* animator = hero.Get<Animator>()) animator->applyRootMotion = false;
}

/// A rifle in the right hand, taken and aimed, with a full reserve.
void ArmHero(Scene& scene, Object& hero, Player& player) {
    Object* hand = Below(hero, "RightHand");
    Object& kit = scene.Instantiate(LootTemplates::LootGunTemplate(kGun), {}, kIdentity, hand ? hand : &hero);
    kit.transform.SetLocalPosition(Vec3{0});
    // The barrel along the hero's facing in the pose the hero is built in.
    kit.transform.SetRotation(hero.transform.Rotation());
    // A gun in hand does not glow; its own switch-off waits for a first frame that comes after this.
    if (Object* glow = Below(kit, kGunGlow)) glow->SetActive(false);
    Weapon* gun = kit.GetInChildren<Weapon>(true);
    if (!gun) return;
    gun->Take(player);
    player.WeaponInHands = gun;
    player.Ammo(gun->type) = kReserve;
    if (auto* controller = kit.Get<Halvorn::Brask::Scripts::WeaponController>()) controller->isAimEnabled = true;
}

void AddOrbit(Scene& scene, Object& hero) {
    Object& lens = scene.CreateObject("Twin Camera", &hero);
    auto& view = lens.Add<VirtualCamera>();
    view.fieldOfView = kLens;
    lens.Add<OrbitalFollow>().target = &hero;
    scene.CreateObject("CameraForward");
}

Widget Pad(Widget surface, const char* name) {
    Widget pad = surface.Picture(name, Surfaces::RoundGlass(), kPadSize, kPadTint);
    pad.Picture("Knob", Surfaces::RoundKey(), kKnobSize, kPadTint.WithAlpha(0.9f));
    return pad;
}

void AddSurface(Scene& scene, Object& hero) {
    Object& root = scene.CreateObject("Twin Stick");
    root.SetActive(false);
    Widget surface = Widget::Screen(root, kSurfaceOrder).Group("Touch Surface");
    Image& catcher = surface.Add<Image>();
    catcher.color = kWhite.WithAlpha(0);
    catcher.blocksPointer = true;
    Pad(surface, "AnalogLeft");
    Pad(surface, "AnalogRight");
    Pad(surface, "LookDirection");
    auto& sticks = surface.Add<PlayerController>();
    sticks.player = &hero;
    sticks.speed = kWalkSpeed;
    root.SetActive(true);
}

void AddTargets(Scene& scene) {
    float x = kRowStartX;
    for (const eEnemyType type : kTargets) {
        const Template enemy{EnemyTemplateName(type), [type](Object& root) { BuildEnemy(root, type); }};
        scene.Instantiate(enemy, {x, 0, kRowZ});
        x += kRowSpacing;
    }
}

}  // namespace

void BuildTwinRange(Scene& scene) {
    BuildRange(scene);
    auto* character = scene.FindAnyOf<Halvorn::Brask::Scripts::Controller>(true);
    if (!character) return;
    Object& hero = character->Owner();
    HandOverHero(hero);
    Player& player = hero.Add<Player>();
    AddOrbit(scene, hero);
    ArmHero(scene, hero, player);
    AddSurface(scene, hero);
    AddTargets(scene);
}

}  // namespace Wavebreak
