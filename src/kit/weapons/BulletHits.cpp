/*
 * Resolves a hit in a fixed order: body zone and blood, then a struck projectile, then the push,
 * then the surface with its sparks and follow-up shot. The public entry points allow both
 * follow-ups, while the follow-ups call the same resolver with both switched off, which ends the
 * recursion. The weapon carries the shared state: its `attackDirection` must be set before a hit
 * is resolved, since push, angle, bounce and penetration read it, and its `bulletHitsDecals` list
 * thins out the sparks.
 */
#include "kit/weapons/BulletHits.h"
#include "kit/multiplayer/MultiplayerHelper.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/BodyPartCollider.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/Surface.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {
namespace {

constexpr float kRayLength = 10000;
constexpr float kFollowMiss = 1000;
constexpr float kPushForce = 800;
constexpr float kLeastOffset = 0.01f, kMostOffset = 0.04f;
constexpr float kSparkSpacing = 0.13f;
constexpr float kGrazingAngle = 70;
constexpr float kProbeReach = 1.1f;
constexpr float kShortVector = 1e-5f;
constexpr float kPercent = 100;
constexpr float kBloodDepth = 0.15f, kBloodAim = 2;

uint32_t KitMask() {
    return static_cast<uint32_t>(Helper::LayerMask());
}

// Gives zero for a vector too short to normalise, so callers need no check of their own.
Vec3 Unit(Vec3 v) {
    return Length(v) < kShortVector ? Vec3{0, 0, 0} : Normalized(v);
}

/// Where blood goes: a little under the skin, turned as a ray from the hit would see it.
Vec3 BloodPoint(Vec3 point, Vec3 normal) {
    return point - normal * kBloodDepth;
}
Quat BloodTurn(Vec3 point, Vec3 normal) {
    return LookRotation(point - normal * kBloodAim);
}

/// Damages the zone's owner when the shooter may; returns the blood pictures of whoever was hit, none when
/// nobody could be.
const Textures* DamageThroughZone(const BodyPartCollider& zone, Object& target, Vec3 point, Vec3 normal,
                                  WeaponController& weapon) {
    const int damage = ZoneDamage(zone.damageMultiplayer, weapon.A().weapon_damage);
    const char* kind = zone.bodyPart == BodyPartCollider::BodyPart::Head ? "headshot" : "bullet";
    const Controller* shooter = weapon.Controller.Get();
    if (AIController* enemy = zone.aiController.Get()) {
        // A refusal returns null before any damage or blood. Without a shooter the team rule is
        // skipped and the damage goes through.
        if (shooter && !MultiplayerHelper::CanDamageInMultiplayer(*shooter, *enemy)) return nullptr;
        if (!enemy->multiplayerBot) enemy->PlayDamageAnimation();
        const int attackerId = weapon.Controller ? weapon.Controller->Owner().InstanceId() : 0;
        enemy->Damage(static_cast<float>(damage), kind, {attackerId, "instanceID"});
        if (enemy->bloodProjector)
            CreateBlood(*enemy, enemy->bloodProjector.Get(), BloodPoint(point, normal), BloodTurn(point, normal),
                        &target.transform, enemy->BloodHoles);
        InstantiateAdditionalBloodEffects(enemy->additionalHitEffects, point, LookRotation(normal), nullptr);
        return &enemy->BloodHoles;
    }
    if (Controller* character = zone.controller.Get()) {
        if (shooter && !MultiplayerHelper::CanDamageInMultiplayer(*shooter, *character)) return nullptr;
        // A multiplayer weapon deals no damage to a character here, yet the blood pictures are
        // still returned, so the hit shows.
        if (!weapon.isMultiplayerWeapon) character->Damage(static_cast<float>(damage), kind, {});
        return &character->BloodHoles;
    }
    return nullptr;
}

/// The shooter's own blood decal on what was hit, and its own hit effects.
void BleedAt(WeaponController& weapon, Object& target, Vec3 point, Vec3 normal, const Textures& holes) {
    const WeaponInventory* inventory = weapon.InventoryPeer();
    const Object* projector = inventory ? inventory->BloodProjector() : nullptr;
    // Without a projector the hit effects below are left out too, not only the decal.
    if (!projector) return;
    CreateBlood(projector, BloodPoint(point, normal), BloodTurn(point, normal), &target.transform, holes);
    if (weapon.Controller)
        InstantiateAdditionalBloodEffects(weapon.Controller->additionalHitEffects, point, LookRotation(normal),
                                          nullptr);
}

/// Sparks and a decal, unless a recent spark lies too close.
void PlaceImpact(const Surface& surface, Object& target, Vec3 point, Vec3 normal, WeaponController& weapon) {
    const Vec3 at = point + normal * Random::Range(kLeastOffset, kMostOffset);
    auto& recent = weapon.bulletHitsDecals;
    // The list holds references to objects that may have gone since, so each is tested before its
    // position is read.
    const bool crowded = std::any_of(recent.begin(), recent.end(), [&](const Ref<Object>& spark) {
        return spark && Distance(spark->transform.Position(), at) < kSparkSpacing;
    });
    // Crowding holds back the decal as well as the spark, but only sparks are recorded. A surface
    // without sparks therefore adds nothing to the list that could crowd later hits.
    if (!crowded) {
        if (surface.Sparks) {
            // The spark's forward axis points out of the surface; the decal below is turned the
            // other way, into it.
            Transform* spark = CreateSparks(surface, at, FromToRotation(kForward, normal), &target.transform);
            if (spark) recent.emplace_back(&spark->Owner());
        }
        if (surface.Hit) CreateHitPoint(surface, at, FromToRotation(-kForward, normal), &target.transform);
    }
    // Runs on crowded hits as well, so the list doesn't grow with sparks that have already gone.
    std::erase_if(recent, [](const Ref<Object>& spark) { return !spark || spark->IsDestroyed(); });
}

/// Draws where a follow-up shot flew: a bullet object (its hit already resolved) or a trail.
void ShowFollowUp(WeaponController& weapon, Vec3 from, Vec3 to) {
    // The true flag marks the hit as resolved, so the bullet object doesn't deal the damage a
    // second time when it arrives.
    if (weapon.A().shootingMethod == ShootingMethod::InstantiateBullet)
        InstantiateBullet(weapon, from, to, true);
    else if (weapon.A().bulletTrail)
        CreateTrail(from, to, weapon.A().bulletTrail.Get());
}

/// Casts on from `from` and resolves what it meets; returns where the shot ends.
Vec3 ContinueShot(WeaponController& weapon, Vec3 from, Vec3 direction) {
    RaycastHit next;
    // A miss has no hit point, so the shot is given an end 1000 units on for the trail or bullet
    // object to head for.
    if (!Physics::Raycast(from, direction, next, kRayLength, KitMask())) return from + direction * kFollowMiss;
    CheckBulletRaycast(next.GetObject(), next.point, next.normal, weapon, false, false);
    return next.point;
}

}  // namespace

int ZoneDamage(float damageMultiplayer, int weaponDamage) {
    // The cast drops the fraction: a multiplier of 1.5 on a damage of 7 gives 10.5, which counts
    // as 10.
    return static_cast<int>(damageMultiplayer * static_cast<float>(weaponDamage));
}

float IncidenceAngle(Vec3 attackDirection, Vec3 normal) {
    constexpr float kTiny = 1e-15f;
    if (SqrLength(attackDirection) < kTiny || SqrLength(normal) < kTiny) return 0;
    // The normal is turned inward, so a head-on shot measures 0 degrees and one skimming the
    // surface comes close to 90.
    return Angle(attackDirection, -normal);
}

bool Ricochets(float angle, int ricochetChance, float roll) {
    // A chance of 30 needs a roll above 0.7. A chance of 0 needs one above 1, which a roll in [0,
    // 1] can't reach.
    return angle > kGrazingAngle && roll > 1 - static_cast<float>(ricochetChance) / kPercent;
}

void CheckBulletRaycast(const RaycastHit& raycastHit, WeaponController& weaponController) {
    CheckBulletRaycast(raycastHit.GetObject(), raycastHit.point, raycastHit.normal, weaponController, true, true);
}

void CheckBulletRaycast(Collider& collider, Vec3 point, Vec3 normal, WeaponController& weaponController) {
    CheckBulletRaycast(&collider.Owner(), point, normal, weaponController, true, true);
}

void CheckBulletRaycast(Object* target, Vec3 hitPoint, Vec3 hitNormal, WeaponController& weaponController,
                        bool isPenetration, bool isRicochet) {
    if (!target) return;
    if (auto* zone = target->Get<BodyPartCollider>()) {
        // Null means that nobody could be hurt; the empty list passed on in its place yields no
        // blood decal.
        const Textures* holes = DamageThroughZone(*zone, *target, hitPoint, hitNormal, weaponController);
        BleedAt(weaponController, *target, hitPoint, hitNormal, holes ? *holes : Textures{});
    }
    if (auto* projectile = target->Get<FlyingProjectile>();
        projectile && !projectile->isTracer && !projectile->isBullet)
        projectile->Explosion();
    // A negative damage has already passed through the zone above; it stops here, without push,
    // sparks or follow-up. Zero goes on.
    if (weaponController.A().weapon_damage < 0) return;
    // The direction is used at its own length, so a longer `attackDirection` pushes harder.
    if (auto* body = target->Get<Rigidbody>())
        body->AddForceAtPosition(weaponController.attackDirection * kPushForce, hitPoint);
    auto* surface = target->Get<Surface>();
    if (!surface || !surface->Material) return;
    PlaceImpact(*surface, *target, hitPoint, hitNormal, weaponController);
    const float angle = IncidenceAngle(weaponController.attackDirection, hitNormal);
    // Winning the roll rules out penetration even when `isRicochet` is false, so a follow-up hit
    // may leave its sparks and end here.
    if (Ricochets(angle, surface->Material->ricochetChance, Random::Value())) {
        if (isRicochet) BulletRicochet(hitPoint, hitNormal, weaponController, *surface);
    } else if (isPenetration) {
        BulletPenetration(*surface, weaponController, hitPoint);
    }
}

void BulletRicochet(Vec3 hitPoint, Vec3 hitNormal, WeaponController& weaponController, const Surface& surface) {
    if (!surface.Material || surface.Material->ricochetChance < 1) return;
    const Vec3 d = Unit(weaponController.attackDirection);
    // Mirrors the direction about the surface, which needs a normal of length 1. With d = (0.96,
    // -0.28, 0) and a normal of (0, 1, 0) the dot product is -0.28 and the bounce is (0.96, 0.28,
    // 0).
    const Vec3 bounce = Unit(d - 2 * Dot(d, hitNormal) * hitNormal);
    const Vec3 end = ContinueShot(weaponController, hitPoint, bounce);
    ShowFollowUp(weaponController, hitPoint, end);
}

void BulletPenetration(const Surface& surface, WeaponController& weaponController, Vec3 hitPoint) {
    if (!surface.Material || surface.Material->penetrationWidth <= 0) return;
    const float width = surface.Material->penetrationWidth * weaponController.A().penetrationMultiplier;
    const Vec3 d = Unit(weaponController.attackDirection);
    RaycastHit exit;
    // Looks for the far face by casting backward from beyond it. With a width of 0.5 the ray
    // starts 0.55 past the entry and ends 0.05 short of it, so the entry face itself is out of
    // reach. If nothing is found, the shot stops in the material.
    if (!Physics::Raycast(hitPoint + d * (kProbeReach * width), -d, exit, width, KitMask())) return;
    // The exit counts as a hit of its own, with sparks and push, and is resolved before the shot
    // flies on from there.
    CheckBulletRaycast(exit.GetObject(), exit.point, exit.normal, weaponController, false, false);
    const Vec3 end = ContinueShot(weaponController, exit.point, d);
    ShowFollowUp(weaponController, exit.point, end);
}

WeaponController* HeldWeapon(const Controller& character) {
    // The cast gives null both for an empty reference and for an inventory of another type, so one
    // check covers the two.
    auto* inventory = dynamic_cast<WeaponInventory*>(character.inventoryManager.Get());
    return inventory ? inventory->CurrentWeaponController() : nullptr;
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
