#pragma once

#include <string>
#include <string_view>

#include "content/guns/GunParts.h"
#include "engine/scene/Scene.h"
#include "kit/WeaponsHelper.h"

namespace Engine {
class Object;
}

namespace Wavebreak {

/// The range's kit weapons beside the game's guns: one of every attack kind the kit knows, and a hand grenade of
/// each kind it throws.
enum class ArsenalKind {
    Carbine,          ///< Bullets resolved along a ray.
    NeedleRifle,      ///< Bullets that fly as objects.
    Breacher,         ///< A pump gun firing pellets.
    Minigun,          ///< A spinning bundle of barrels.
    RocketLauncher,   ///< A tube that fires rockets.
    GrenadeLauncher,  ///< A drum launcher lobbing grenades.
    Flamethrower,     ///< A nozzle over a fuel tank.
    Knife,            ///< A blade for close work.
    FragGrenade,      ///< Bursts on its fuse.
    FlashGrenade,     ///< Blinds whoever sees it go off.
    StickyGrenade,    ///< Holds where it lands until its fuse ends.
};
inline constexpr int kArsenalKinds = 11;

/// One arsenal weapon as data: its parts, how it is held and how it handles in the kit.
struct ArsenalDesign {
    std::string_view name;
    Halvorn::Brask::Scripts::WeaponsHelper::TypeOfAttack attack;
    bool flyingBullets = false;
    /// The game's gun whose grip and fore-end this weapon puts its own at, so the hands hold it as that gun.
    GunKind holdLike;
    /// The grip the right hand closes on; none for a grenade, which the hand closes round.
    bool hasGrip = true;
    GripKind grip = GripKind::Raked;
    GunPalette palette;
    std::span<const GunPart> parts;
    Engine::Vec3 muzzle{0};
};

/// Every arsenal weapon's design, indexed by `ArsenalKind`.
std::span<const ArsenalDesign> ArsenalDesigns();

/// The minigun's barrel bundle, centred on the axis it turns about.
std::span<const GunPart> MinigunBarrelParts();

/// The weapon's parts with its grip and a fore-end under the left hand, as its model and picture are made.
GunLayout LayOutArsenal(ArsenalKind kind);

/// "Weapon " and the weapon's name.
std::string ArsenalTemplateName(ArsenalKind kind);

/// Fills a kit weapon's root: the weapon controller (off until a hero takes it) with its one attack, its flash,
/// shell, projectile, blast or flame templates, sounds, crosshair and icon, a pose slot per hero skin; a pick-up
/// (looked at or walked into, into slot `slot`, 1 to 8); a collider to find it by; and the model below it.
/// Returns the model.
Engine::Object& BuildArsenalWeapon(Engine::Object& root, ArsenalKind kind, int slot);

/// The inventory slot (1 to 8) each kind of arsenal weapon goes into: guns, heavy weapons, close work, grenades.
int ArsenalSlot(ArsenalKind kind);

/// The template that builds `BuildArsenalWeapon` under a root named by `ArsenalTemplateName`.
Engine::Template ArsenalTemplate(ArsenalKind kind);

}  // namespace Wavebreak
