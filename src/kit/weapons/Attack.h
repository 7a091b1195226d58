#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>
#include "kit/WeaponsHelper.h"

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"

namespace Engine {
class AnimationClip;
class AudioClip;
class BoxCollider;
class Object;
class ParticleSystem;
class Texture;
class Transform;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class WeaponController;
}

/// The records that describe a kit weapon's attack modes. Plain data filled by the weapon templates; the
/// constructors give the defaults of a new attack, which is a working single-shot bullet attack. Times are seconds,
/// distances metres.
namespace Halvorn::Brask::Scripts::WeaponsHelper {

using ClipPtr = std::shared_ptr<const AnimationClip>;
using SoundPtr = std::shared_ptr<const AudioClip>;

/// Resolved at once along a ray, or by a bullet object that flies.
enum class ShootingMethod : int { Raycast = 0, InstantiateBullet = 1 };

/// One firing mode of a bullet attack; selecting it copies these into the attack.
struct BulletsSettings {
    bool Active = true;
    int weapon_damage = 0;
    float RateOfShoot = 0.5f;
    float bulletsScatterX = 0.02f;
    float bulletsScatterY = 0.02f;
    std::shared_ptr<Texture> attackImage;
};

inline constexpr int kSingleMode = 0;
inline constexpr int kAutoMode = 1;

/// One attack mode of a weapon.
struct Attack {
    TypeOfAttack AttackType = TypeOfAttack::Bullets;
    Helper::RotationAxes barrelRotationAxes = Helper::RotationAxes::X;
    /// Index 0 the single-shot mode, 1 the automatic one; always two entries.
    std::vector<WeaponsHelper::BulletsSettings> BulletsSettings{2};
    ShootingMethod shootingMethod = ShootingMethod::Raycast;
    Ref<Object> bulletPrefab;
    std::shared_ptr<Texture> attackImage;
    std::shared_ptr<Texture> mobileAttackButton;
    std::vector<ClipPtr> fpAttacks{2};
    std::vector<ClipPtr> tpAttacks{2};
    std::vector<ClipPtr> tpCrouchAttacks{1};
    std::vector<ClipPtr> tdAttacks{2};
    ClipPtr reloadAnimation;
    float RateOfAttack = 0.5f;
    float bulletsScatterX = 0.02f;
    float bulletsScatterY = 0.02f;
    /// Rockets, bullet objects and grenades; grenades aim for a flight of 10 / flightSpeed seconds.
    float flightSpeed = 20;
    float GrenadeExplosionTime = 3;
    float attackDistance = 50;
    float CrosshairSize = 25;
    float attackNoiseRadiusMultiplier = 2;
    float curAmmo = 12;
    float maxAmmo = 12;
    /// Reserve rounds; for a hand grenade the grenades carried.
    float inventoryAmmo = 24;
    float penetrationMultiplier = 1;
    int weapon_damage = 10;
    int inspectorTab = 0;
    int currentBulletType = kSingleMode;
    std::array<Vec2, 5> crosshairPartsPositions{Vec2{0, 0}, Vec2{0, 30}, Vec2{0, -30}, Vec2{30, 0}, Vec2{-30, 0}};
    /// Live magazine copies; for rockets entry 0 is the rocket shown in the launcher.
    std::vector<Ref<Object>> TempMagazine;
    Ref<Object> magazine;
    Ref<Object> Barrel;
    Ref<Object> MuzzleFlash;
    Ref<Object> Shell;
    Ref<Object> bulletTrail;
    Ref<Object> AttackSpawnPoint;
    Ref<Object> ShellPoint;
    Ref<Object> Explosion;
    Ref<BoxCollider> AttackCollider;
    std::vector<Ref<ParticleSystem>> attackEffects;
    SoundPtr AttackAudio;
    SoundPtr ReloadAudio;
    SoundPtr NoAmmoShotAudio;
    Sprite UpPart, DownPart, LeftPart, RightPart, MiddlePart;
    CrosshairType sightType = CrosshairType::OnePart;
    bool StickToObject = false;
    bool autoAttack = false;
    bool ExplodeWhenTouchGround = true;
    bool showTrajectory = true;
    bool spawnShellsImmediately = true;
    bool applyForce = true;
    bool applyGravity = true;
    bool useTakeAnimation = true;
    bool flashExplosion = false;
    std::string ammoName = "gun";
};

/// The weapon's own clips, applied as overrides by the inventory.
struct WeaponAnimation {
    ClipPtr idle;
    ClipPtr take;
    ClipPtr fpWalk;  ///< The run clip while aiming.
    ClipPtr fpRun;   ///< The run clip otherwise.
};

/// Part of the data model only, as is `GrenadeParameters`.
struct GrenadeSlot {
    Ref<Object> Grenade;
    int grenadeAmmo = 0;
    Ref<WeaponController> GrenadeScript;
};

/// Part of the data model only: hand grenades are ordinary weapons with a grenade attack.
struct GrenadeParameters {
    float GrenadeSpeed = 20;
    float GrenadeExplosionTime = 3;
    bool ExplodeWhenTouchGround = false;
    Ref<Object> GrenadeExplosion;
    SoundPtr ThrowAudio;
    ClipPtr GrenadeThrow_FPS;
    ClipPtr GrenadeThrow_TPS_TDS;
};

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
