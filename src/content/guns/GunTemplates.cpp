/*
 * Assembles a gun's weapon below a given root: the model with its mesh, an audio source, a weapon
 * controller that starts switched off, and the hand poses for the skins. The model has to exist
 * before the attack is filled, since the muzzle and the shell port are hung on it, while the flash
 * and shell templates go below the root. GunTemplate wraps the whole build in a callback. The
 * effect and hand-slot helpers stand apart from the gun build, so other weapons can use them too.
 */
#include "content/guns/GunTemplates.h"

#include <array>
#include <memory>

#include "content/characters/HeroLooks.h"
#include "content/guns/GunGrip.h"
#include "content/guns/GunHandling.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "kit/weapons/DestroyObject.h"
#include "kit/weapons/WeaponController.h"

namespace Wavebreak {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;
using Kit::WeaponsHelper::CrosshairType;

namespace {

// Rows in the order of `GunKind`.
constexpr std::array<GunHandling, kGunKinds> kHandling{{
    {0.35f, 0.015f, 12, 48, false, CrosshairType::FourParts, 22, 2},
    {0.08f, 0.04f, 30, 120, true, CrosshairType::FourParts, 26, 3},
    {0.11f, 0.025f, 30, 120, true, CrosshairType::FourParts, 26, 6},
    {0.8f, 0.06f, 6, 30, false, CrosshairType::TwoParts, 34, 7, true},
    {0.1f, 0.02f, 30, 120, true, CrosshairType::FourParts, 24, 6},
    {1.2f, 0.005f, 5, 25, false, CrosshairType::OnePart, 18, 8},
    {0.07f, 0.05f, 100, 300, true, CrosshairType::FourParts, 30, 10},
}};

// FillHandSlots reads HeroLooks() up to this count, so the list of looks must hold at least as
// many entries.
constexpr int kSkins = 27;
constexpr float kModelSmoothness = 0.45f;
// The flash: a bright star at the muzzle, and the brass case that flies from the port.
constexpr Vec3 kFlashSize{0.06f, 0.06f, 0.12f};
constexpr Color kFlashColor{1, 0.85f, 0.3f, 1}, kFlashGlow{1, 0.7f, 0.2f, 1};
constexpr float kShellRadius = 0.005f, kShellLength = 0.022f;
constexpr Color kBrass{0.85f, 0.65f, 0.25f, 1};
constexpr int kShellSides = 6;
constexpr float kShellMass = 0.01f, kShellLife = 3;
// The scope's screen: a square inside the eyepiece, just behind its rim and facing the eye, and the zoomed view's
// field of view in degrees.
constexpr float kScreenSize = 0.03f, kScreenSetBack = 0.002f, kScreenTilt = -90;
constexpr float kScopeDepth = 8;

// Creates the child in the parent's own scene, so the build works in whichever scene holds the
// root.
Object& Child(Object& parent, std::string name, Vec3 at) {
    Object& child = parent.OwnerScene().CreateObject(std::move(name), &parent);
    child.transform.SetLocalPosition(at);
    return child;
}

// Fills the controller's first attack in place, so the controller must already come with one. The
// ammunition takes the model object's name, which BuildGunWeapon sets to the gun's name; renaming
// that object earlier would rename the ammunition too.
void FillAttack(Kit::WeaponController& weapon, const GunHandling& h, Object& model, const GunHold& hold, Object& root) {
    Kit::WeaponsHelper::Attack& attack = weapon.Attacks.at(0);
    attack.AttackType = Kit::WeaponsHelper::TypeOfAttack::Bullets;
    ApplyHandling(weapon, attack, h);
    attack.ammoName = std::string(model.name);
    // Both points are children of the model because the hold is given in the gun's frame: its
    // values serve as local positions unchanged, and the points move with the gun.
    attack.AttackSpawnPoint = &Child(model, "Muzzle", hold.muzzle);
    attack.ShellPoint = &Child(model, "Shell Port", hold.shellPort);
    AddShotEffects(attack, root);
}

}  // namespace

Object& EffectTemplate(Object& parent, std::string name, MeshData mesh, Color color, Color glow) {
    Object& effect = Child(parent, std::move(name), Vec3{0});
    auto material = std::make_shared<Material>();
    material->color = color;
    material->emission = glow;
    material->castsShadows = false;
    effect.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
    // The template itself stays hidden in the scene; only its address goes to the attack.
    effect.SetActive(false);
    return effect;
}

void AddShotEffects(Kit::WeaponsHelper::Attack& attack, Object& root) {
    const MeshBuilder::Style flash{.color = kFlashColor};
    attack.MuzzleFlash =
        &EffectTemplate(root, "Muzzle Flash", MeshBuilder::Box(kFlashSize, flash), kFlashColor, kFlashGlow);
    const MeshBuilder::Style brass{.color = kBrass};
    Object& shell = EffectTemplate(root, "Shell", MeshBuilder::Cylinder(kShellRadius, kShellLength, kShellSides, brass),
                                   kBrass, kClear);
    // A spent case falls, bounces and is gone a little later.
    shell.Add<Rigidbody>().mass = kShellMass;
    // Encloses the case, whose length runs along y: 0.01 by 0.022 by 0.01 metres.
    shell.Add<BoxCollider>(Vec3{kShellRadius * 2, kShellLength, kShellRadius * 2});
    shell.Add<Kit::DestroyObject>().destroyTime = kShellLife;
    attack.Shell = &shell;
}

namespace {

/// The eyepiece's glass, which shows the aim camera's zoomed picture while the gun is in hand.
void AddScopeScreen(Kit::WeaponController& weapon, Object& model, const GunHold& hold) {
    // The barrel points along plus z, so the minus sign moves the screen 2 mm back from the sight
    // point, towards the holder.
    Object& screen = Child(model, "Scope Screen", hold.sight + Vec3{0, 0, -kScreenSetBack});
    screen.transform.SetLocalEulerAngles({kScreenTilt, 0, 0});
    auto material = std::make_shared<Material>();
    // Unlit, so the zoomed picture keeps its own brightness whatever light falls on the gun.
    material->shading = Material::Shading::Unlit;
    material->castsShadows = false;
    screen.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Plane({kScreenSize, kScreenSize})), material);
    weapon.useScope = true;
    weapon.ScopeScreen = &screen;
    weapon.scopeDepth = kScopeDepth;
}

}  // namespace

// Builds the whole model, mesh included, just to read its name, so keep the result rather than
// calling this every frame.
std::string GunTemplateName(GunKind kind) {
    return "Weapon " + std::string(BuildGunModel(kind).name);
}

Object& BuildGunWeapon(Object& root, GunKind kind) {
    GunModel gun = BuildGunModel(kind);
    Object& model = Child(root, std::string(gun.name), Vec3{0});
    auto material = std::make_shared<Material>();
    material->smoothness = kModelSmoothness;
    // The mesh is moved out here, so gun.mesh must not be read afterwards; the hold is still
    // intact and serves the steps below.
    model.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(gun.mesh)), material);
    root.Add<AudioSource>();
    auto& weapon = root.Add<Kit::WeaponController>();
    // Off while the gun lies in the level; the hero's inventory switches it on in the hands.
    weapon.SetEnabled(false);
    FillAttack(weapon, kHandling[static_cast<size_t>(kind)], model, gun.hold, root);
    FillHandSlots(weapon, kind);
    if (gun.hold.scope) AddScopeScreen(weapon, model, gun.hold);
    return model;
}

void FillHandSlots(Kit::WeaponController& weapon, GunKind hold) {
    // Emptying both lists first lets a second call replace the slots instead of adding to them.
    weapon.IkSlots.clear();
    weapon.WeaponInfos.clear();
    for (int skin = 0; skin < kSkins; ++skin) {
        // The two lists grow in step, and each entry points at its own index: skin 5 has tag 5 and
        // uses pose 5 in all three views. Skipping a skin in only one list would give every later
        // skin its neighbour's pose.
        weapon.IkSlots.push_back(
            {.fpsSettingsSlot = skin, .tpsSettingsSlot = skin, .tdsSettingsSlot = skin, .currentTag = skin});
        weapon.WeaponInfos.push_back(GunHandSlot(hold, HeroLooks()[static_cast<size_t>(skin)]));
    }
    // Taken after the loop, when the list of poses is complete.
    weapon.CurrentWeaponInfo = weapon.WeaponInfos;
}

Template GunTemplate(GunKind kind) {
    // The kind is captured by value, since the callback may run long after this function has
    // returned.
    return {GunTemplateName(kind), [kind](Object& root) { BuildGunWeapon(root, kind); }};
}

}  // namespace Wavebreak
