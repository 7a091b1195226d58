/*
 * Builds the kit weapons of ArsenalKind, each from a design and a handling row found by the same
 * kind number. LayOutArsenal makes one layout that gives both the mesh and the picture, so the two
 * agree. BuildArsenalWeapon then fills the controller's first attack step by step; effect
 * templates hang below the root, while whatever must move with the weapon hangs below the model.
 * Hand poses come from the gun that the design names in holdLike, and a pickup item with a trigger
 * box lets the finished weapon be taken.
 */
#include "content/guns/KitArsenal.h"

#include <memory>

#include "content/characters/Hero.h"
#include "content/guns/GunHandling.h"
#include "content/guns/GunPictures.h"
#include "content/guns/GunTemplates.h"
#include "content/guns/KitArsenalSounds.h"
#include "content/guns/KitArsenalTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "kit/items/PickupItem.h"
#include "kit/weapons/WeaponController.h"

namespace Wavebreak {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;
using Kit::WeaponsHelper::CrosshairType;
using Type = Kit::WeaponsHelper::TypeOfAttack;

namespace {

// Rows in the order of `ArsenalKind`.
constexpr std::array<GunHandling, kArsenalKinds> kHandling{{
    {0.12f, 0.02f, 30, 90, true, CrosshairType::FourParts, 24, 4, false, 20},
    {0.3f, 0.01f, 20, 60, false, CrosshairType::FourParts, 22, 4, false, 25, 70},
    {0.8f, 0.06f, 6, 24, false, CrosshairType::TwoParts, 34, 6, true, 12},
    {0.05f, 0.05f, 150, 300, true, CrosshairType::FourParts, 30, 10, false, 8},
    {1.5f, 0, 1, 6, false, CrosshairType::OnePart, 20, 8, false, 80, 30},
    {1.0f, 0, 4, 12, false, CrosshairType::OnePart, 22, 6, false, 60, 20},
    {0.05f, 0, 20, 60, true, CrosshairType::OnePart, 28, 7, false, 15},
    {0.6f, 0, 1, 0, false, CrosshairType::OnePart, 16, 1, false, 35},
    {1.0f, 0, 3, 3, false, CrosshairType::OnePart, 16, 1, false, 70, 15},
    {1.0f, 0, 3, 3, false, CrosshairType::OnePart, 16, 1, false, 0, 15},
    {1.0f, 0, 3, 3, false, CrosshairType::OnePart, 16, 1, false, 70, 15},
}};

constexpr float kModelSmoothness = 0.45f;
constexpr float kGrenadeFuse = 2;
constexpr int kPickUpReach = 6;
/// The box a weapon lying about is found by, looked at or walked into.
constexpr Vec3 kPickUpBox{0.25f, 0.3f, 0.9f};
// The fore-end under the left hand: a block round the support point.
constexpr Vec3 kForeEndHalf{0.022f, 0.018f, 0.06f};

Object& Child(Object& parent, std::string name, Vec3 at) {
    Object& child = parent.OwnerScene().CreateObject(std::move(name), &parent);
    child.transform.SetLocalPosition(at);
    return child;
}

// The colours are in the mesh's vertices, so the material sets only the sheen. Each call makes a
// new one, so changing one object's material leaves the others alone.
void AddMesh(Object& object, MeshData mesh) {
    auto material = std::make_shared<Material>();
    material->smoothness = kModelSmoothness;
    object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
}

void FillSounds(Kit::WeaponController& weapon, Kit::WeaponsHelper::Attack& attack, ArsenalKind kind) {
    const ArsenalSounds& sounds = ArsenalSoundsOf(kind);
    attack.AttackAudio = sounds.attack;
    attack.ReloadAudio = sounds.reload;
    attack.NoAmmoShotAudio = sounds.empty;
    weapon.PickUpWeaponAudio = sounds.take;
    weapon.DropWeaponAudio = sounds.drop;
}

/// Each weapon's blast has its own name, so whoever watches the range can tell whose went off.
std::string BlastName(const ArsenalDesign& design) {
    return std::string(design.name) + " Blast";
}

/// The templates each kind of attack copies when it fires.
void FillEffects(Kit::WeaponsHelper::Attack& attack, const ArsenalDesign& design, ArsenalKind kind, Object& root,
                 Object& model) {
    // Each case sets only the fields its attack type needs; the rest keep the values the attack
    // came with. There is no default, so a compiler can warn when a type is added without a case.
    switch (design.attack) {
        case Type::Bullets:
        case Type::Minigun:
            AddShotEffects(attack, root);
            // The port is found from the muzzle, not taken from the hold: at the muzzle's height,
            // 15 percent of the way along to it and 3 cm to the side. A muzzle at (0, 0.06, 0.6)
            // gives (0.03, 0.06, 0.09).
            attack.ShellPoint = &Child(model, "Shell Port", design.muzzle * Vec3{0, 1, 0.15f} + Vec3{0.03f, 0, 0});
            // Without this flag the attack keeps its own shooting method and gets no bullet
            // template.
            if (design.flyingBullets) {
                attack.shootingMethod = Kit::WeaponsHelper::ShootingMethod::InstantiateBullet;
                attack.bulletPrefab = &ArsenalEffects::Needle(root);
            }
            break;
        case Type::Rockets:
            // The field called magazine carries the projectile: the rocket here, the launched
            // grenade below.
            attack.magazine = &ArsenalEffects::Rocket(root);
            attack.Explosion = &ArsenalEffects::Blast(root, BlastName(design), false);
            break;
        case Type::GrenadeLauncher:
            attack.magazine = &ArsenalEffects::LaunchedGrenade(root);
            attack.Explosion = &ArsenalEffects::Blast(root, BlastName(design), false);
            // A launched grenade bursts where it lands, while the Grenade type below turns this
            // off and relies on its fuse.
            attack.ExplodeWhenTouchGround = true;
            break;
        case Type::Flame:
            attack.attackEffects = {&ArsenalEffects::Flame(root)};
            // The reach hangs on the model at the muzzle, so the zone that burns turns with the
            // weapon; the flame's own template stays below the root.
            attack.AttackCollider = &ArsenalEffects::FlameReach(model, design.muzzle);
            break;
        case Type::Melee: attack.AttackCollider = &ArsenalEffects::BladeReach(model, design.muzzle); break;
        case Type::Grenade:
            attack.ExplodeWhenTouchGround = false;
            attack.GrenadeExplosionTime = kGrenadeFuse;
            // The last argument is true for the flash grenade alone; the other blasts pass false.
            attack.Explosion = &ArsenalEffects::Blast(root, BlastName(design), kind == ArsenalKind::FlashGrenade);
            break;
    }
}

/// The minigun's barrels: a child on the bore line that the weapon turns while it fires.
void AddBarrels(Kit::WeaponsHelper::Attack& attack, const ArsenalDesign& design, Object& model) {
    // Multiplying by (1, 1, 0) keeps the muzzle's x and y and drops its z, so the child's own z
    // axis lies on the bore line. Turning about Z then spins the barrels round that line; with
    // another x or y they would swing round a point beside it.
    Object& barrels = Child(model, "Barrels", design.muzzle * Vec3{1, 1, 0});
    AddMesh(barrels, PartsMesh(MinigunBarrelParts(), design.palette));
    attack.Barrel = &barrels;
    attack.barrelRotationAxes = Kit::Helper::RotationAxes::Z;
}

/// The swing and the throw are the heroes' own stand-in clips; a swing has two to choose between.
void FillClips(Kit::WeaponsHelper::Attack& attack) {
    // The clips come from the first hero's rig, whichever hero later holds the weapon.
    const HeroClips& clips = HeroRigOf(0).clips;
    // Reads the attack's type, so that must be set before this is called. Types other than these
    // two keep their clip lists as they were.
    if (attack.AttackType == Type::Melee) {
        // Both entries are the same clip, so either choice looks alike.
        attack.fpAttacks = attack.tpAttacks = attack.tdAttacks = {clips.melee, clips.melee};
        attack.tpCrouchAttacks = {clips.melee};
    } else if (attack.AttackType == Type::Grenade) {
        attack.fpAttacks = attack.tdAttacks = {clips.grenade};
        attack.tpAttacks = {clips.grenade};
        attack.tpCrouchAttacks = {clips.grenadeCrouch};
    }
}

void AddPickUp(Object& root, ArsenalKind kind, int slot) {
    auto& pickUp = root.Add<Kit::PickupItem>();
    pickUp.type = Kit::PickupItem::TypeOfPickUp::Weapon;
    pickUp.method = Kit::PickupItem::PickUpMethod::Both;
    pickUp.inventorySlot = slot;
    pickUp.distance = kPickUpReach;
    // The id is the template's name, so all weapons of one kind share it.
    pickUp.pickUpId = ArsenalTemplateName(kind);
    // The box is moved forward by a quarter of its depth, 0.225, so it reaches from 0.225 behind
    // the grip to 0.675 in front, where the barrel lies. As a trigger it notices the hero without
    // blocking the way.
    root.Add<BoxCollider>(kPickUpBox, Vec3{0, 0, kPickUpBox.z / 4}).SetTrigger(true);
}

}  // namespace

GunLayout LayOutArsenal(ArsenalKind kind) {
    const ArsenalDesign& design = ArsenalDesigns()[static_cast<size_t>(kind)];
    GunLayout layout;
    layout.name = design.name;
    layout.palette = design.palette;
    // Borrows the hold of the gun in holdLike, the same one FillHandSlots takes its poses from, so
    // the hands and this layout agree. Only the muzzle is the weapon's own.
    layout.hold = BuildGunModel(design.holdLike).hold;
    layout.hold.muzzle = design.muzzle;
    if (design.hasGrip) {
        const std::span<const GunPart> grip = GripParts(design.grip);
        layout.parts.assign(grip.begin(), grip.end());
    }
    // These rows are not stretched, so Side parts go on pointing at the design's own outlines and
    // layout.outlines stays empty.
    layout.parts.insert(layout.parts.end(), design.parts.begin(), design.parts.end());
    // Puts something under the left hand: a block 0.044 wide, 0.036 high and 0.12 long round the
    // support point. A one-handed hold has its support at the grip, so it gets none.
    if (!layout.hold.oneHanded) {
        const Vec3 support = layout.hold.support;
        layout.parts.push_back({.shape = PartShape::Block,
                                .tone = Tone::Furniture,
                                .a = support - kForeEndHalf,
                                .b = support + kForeEndHalf});
    }
    return layout;
}

std::string ArsenalTemplateName(ArsenalKind kind) {
    return "Weapon " + std::string(ArsenalDesigns()[static_cast<size_t>(kind)].name);
}

int ArsenalSlot(ArsenalKind kind) {
    // Sorts the weapons into slots by their use: long guns in 2, heavy weapons in 3, the knife in
    // 4 and grenades in 5.
    switch (kind) {
        case ArsenalKind::Carbine:
        case ArsenalKind::NeedleRifle:
        case ArsenalKind::Breacher: return 2;
        case ArsenalKind::Minigun:
        case ArsenalKind::RocketLauncher:
        case ArsenalKind::GrenadeLauncher:
        case ArsenalKind::Flamethrower: return 3;
        case ArsenalKind::Knife: return 4;
        case ArsenalKind::FragGrenade:
        case ArsenalKind::FlashGrenade:
        case ArsenalKind::StickyGrenade: return 5;
    }
    // A kind without a case above lands in slot 1.
    return 1;
}

Object& BuildArsenalWeapon(Object& root, ArsenalKind kind, int slot) {
    const ArsenalDesign& design = ArsenalDesigns()[static_cast<size_t>(kind)];
    const GunLayout layout = LayOutArsenal(kind);
    Object& model = Child(root, std::string(design.name), Vec3{0});
    AddMesh(model, PartsMesh(layout.parts, layout.palette));
    root.Add<AudioSource>();
    auto& weapon = root.Add<Kit::WeaponController>();
    // Off while it lies in the level; the hero's inventory switches it on in the hands.
    weapon.SetEnabled(false);
    auto& attack = weapon.Attacks.at(0);
    // Set before FillClips, which chooses the clips by this type.
    attack.AttackType = design.attack;
    attack.ammoName = std::string(design.name);
    attack.AttackSpawnPoint = &Child(model, "Muzzle", design.muzzle);
    // The row is applied whatever the attack type, so even a weapon that fires no bullets has its
    // bullet modes filled in.
    ApplyHandling(weapon, attack, kHandling[static_cast<size_t>(kind)]);
    FillSounds(weapon, attack, kind);
    FillEffects(attack, design, kind, root, model);
    FillClips(attack);
    // Both flags are written for each kind, so the others get a plain false rather than whatever
    // the attack started with.
    attack.StickToObject = kind == ArsenalKind::StickyGrenade;
    attack.flashExplosion = kind == ArsenalKind::FlashGrenade;
    if (design.attack == Type::Minigun) AddBarrels(attack, design, model);
    // The inventory image and the blip share one texture, drawn once per built weapon.
    weapon.weaponImage = weapon.blipImage = LayoutTexture(layout);
    FillHandSlots(weapon, design.holdLike);
    AddPickUp(root, kind, slot);
    return model;
}

Template ArsenalTemplate(ArsenalKind kind) {
    // The slot is looked up when the template is built, not when it is made. A caller that wants
    // the weapon in another slot can call BuildArsenalWeapon directly.
    return {ArsenalTemplateName(kind), [kind](Object& root) { BuildArsenalWeapon(root, kind, ArsenalSlot(kind)); }};
}

}  // namespace Wavebreak
