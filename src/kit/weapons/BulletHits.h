#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"
#include "kit/Namespace.h"

namespace Engine {
class Collider;
class Object;
class Texture;
class Transform;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class AIController;
class Controller;
class FlyingProjectile;
class Surface;
class WeaponController;
}  // namespace Halvorn::Brask::Scripts

/// The kit's bullet shots: where a shot goes, what a hit does (damage through hit zones, setting off a flying
/// rocket or grenade, a push, sparks and decals), and a hit's two continuations on a surface, ricochet and
/// penetration, each of which resolves its own hits once and goes no further. Also the visible side of shots:
/// trails and bullet objects. Rays are 10000 long; damage is the attack's, scaled by the hit zone.
namespace Halvorn::Brask::Scripts::WeaponsHelper {

using Textures = std::vector<std::shared_ptr<Texture>>;

/// Aims and casts one shot; fills `attackDirection` and the hit. True when the shot should be resolved; a miss
/// that still counts clears `isHit` and places the hit point ahead of the muzzle.
bool UpdateAttackDirection(WeaponController& script, RaycastHit& raycastHit, bool& isHit);

void CheckBulletRaycast(const RaycastHit& raycastHit, WeaponController& weaponController);
void CheckBulletRaycast(Collider& collider, Vec3 point, Vec3 normal, WeaponController& weaponController);
void CheckBulletRaycast(Object* target, Vec3 hitPoint, Vec3 hitNormal, WeaponController& weaponController,
                        bool isPenetration, bool isRicochet);
void BulletRicochet(Vec3 hitPoint, Vec3 hitNormal, WeaponController& weaponController, const Surface& surface);
void BulletPenetration(const Surface& surface, WeaponController& weaponController, Vec3 hitPoint);

/// The bullet's damage through a hit zone: the whole-number part of multiplier times damage.
int ZoneDamage(float damageMultiplayer, int weaponDamage);
/// The angle in degrees between the shot and the surface's inward normal; 0 for a zero vector.
float IncidenceAngle(Vec3 attackDirection, Vec3 normal);
/// A grazing hit (over 70 degrees) ricochets when `roll` in [0, 1] lies above 1 - chance / 100.
bool Ricochets(float angle, int ricochetChance, float roll);

Transform* CreateSparks(const Surface& surface, Vec3 position, const Quat& rotation, Transform* parent);
void CreateHitPoint(const Surface& surface, Vec3 position, const Quat& rotation, Transform* parent);
/// With no holes, nothing and null; otherwise a copy of the decal template wearing one of them at random.
Object* CreateBlood(const Object* bloodProjector, Vec3 position, const Quat& rotation, Transform* parent,
                    const Textures& bloodHoles);
/// The same on a kit enemy, which keeps the decal among its blood markers.
Object* CreateBlood(AIController& aiController, const Object* bloodProjector, Vec3 position, const Quat& rotation,
                    Transform* parent, const Textures& bloodHoles);
void InstantiateAdditionalBloodEffects(const std::vector<Ref<Object>>& effects, Vec3 position, const Quat& rotation,
                                       Transform* parent);

/// A bullet object of the weapon's attack from start toward target; `hitResolved` when its hit is already done.
FlyingProjectile* InstantiateBullet(WeaponController& weaponController, Vec3 startPoint, Vec3 targetPoint,
                                    bool hitResolved = false);
FlyingProjectile& InstantiateBullet(const Object& bullet, Vec3 startPoint, Vec3 targetPoint, float speed, float damage,
                                    std::shared_ptr<Texture> weaponImage, Object* directionObject,
                                    Controller* characterOwner, AIController* aiOwner);
/// A tracer gliding to the target (trail templates) or a line from target to start (line templates).
void CreateTrail(Vec3 startPoint, Vec3 targetPoint, const Object* trail);

/// The weapon controller in the character's hands, through its inventory; null without one.
WeaponController* HeldWeapon(const Controller& character);

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
