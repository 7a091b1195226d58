// What shots leave and show: sparks with their sound, hit decals, blood, bullet objects and trails.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/effects/Decal.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/Spawn.h"
#include "kit/weapons/Surface.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {
namespace {

// Distances for the hit sound's audio source.
constexpr float kHitSoundNear = 10, kHitSoundFar = 100;
constexpr float kTracerSpeed = 200;
/// A bullet heads for a point well beyond its target, so it flies on through it.
constexpr float kBulletOvershoot = 10;

// Keeps a missing parent as null, which Spawn::Copy takes as leaving the copy unparented.
Object* ParentObject(Transform* parent) {
    return parent ? &parent->Owner() : nullptr;
}

// The list must not be empty; both callers check that first. The result points into the list, so
// it is valid only while the list stays unchanged.
template <class List>
const auto* PickAny(const List& list) {
    return &list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// The sparks template decides everything: without it there is no sound either, even if the surface
// has one. Returns the copy's transform, or null when nothing was made.
Transform* CreateSparks(const Surface& surface, Vec3 position, const Quat& rotation, Transform* parent) {
    if (!surface.Sparks) return nullptr;
    Object& sparks = Spawn::Copy(*surface.Sparks, position, rotation, ParentObject(parent));
    // The sound plays from the parent object and not from the sparks, so a hit without a parent is
    // silent. The source is set up again for every hit, because the clip depends on the surface.
    if (surface.HitAudio && parent) {
        auto& source = parent->Owner().Require<AudioSource>();
        source.clip = surface.HitAudio;
        source.spatialBlend = 1;
        source.minDistance = kHitSoundNear;
        source.maxDistance = kHitSoundFar;
        source.Play();
    }
    return &sparks.transform;
}

void CreateHitPoint(const Surface& surface, Vec3 position, const Quat& rotation, Transform* parent) {
    if (surface.Hit) Spawn::Copy(*surface.Hit, position, rotation, ParentObject(parent));
}

// Needs both a template and at least one texture, otherwise nothing is spawned. If the picked
// texture is null or the copy has no Decal, the blood still appears with the look of its template.
Object* CreateBlood(const Object* bloodProjector, Vec3 position, const Quat& rotation, Transform* parent,
                    const Textures& bloodHoles) {
    if (!bloodProjector || bloodHoles.empty()) return nullptr;
    Object& blood = Spawn::Copy(*bloodProjector, position, rotation, ParentObject(parent));
    const std::shared_ptr<Texture>& hole = *PickAny(bloodHoles);
    auto* decal = blood.Get<Decal>();
    if (hole && decal) {
        // The decal gets a material of its own before the texture changes. Writing through the
        // shared pointer would repaint everything else that holds the same material.
        auto material = decal->material ? std::make_shared<Material>(*decal->material) : std::make_shared<Material>();
        material->texture = hole;
        decal->material = material;
    }
    return &blood;
}

// Also records the new blood in the AI's list of body markers; a failed spawn adds no entry.
Object* CreateBlood(AIController& aiController, const Object* bloodProjector, Vec3 position, const Quat& rotation,
                    Transform* parent, const Textures& bloodHoles) {
    Object* blood = CreateBlood(bloodProjector, position, rotation, parent, bloodHoles);
    if (blood) aiController.bloodMarkersOnBody.emplace_back(blood);
    return blood;
}

void InstantiateAdditionalBloodEffects(const std::vector<Ref<Object>>& effects, Vec3 position, const Quat& rotation,
                                       Transform* parent) {
    if (effects.empty()) return;
    // A picked slot may hold no object, in which case this hit shows no extra effect.
    if (const Ref<Object>& effect = *PickAny(effects)) Spawn::Copy(*effect, position, rotation, ParentObject(parent));
}

// Fills in the other overload's arguments from the weapon's current attack, with the controller as
// owner and no AI owner. Returns null when the attack has no bullet template, so callers must
// check.
FlyingProjectile* InstantiateBullet(WeaponController& weaponController, Vec3 startPoint, Vec3 targetPoint,
                                    bool hitResolved) {
    const Attack& attack = weaponController.A();
    if (!attack.bulletPrefab) return nullptr;
    Controller* owner = weaponController.Controller.Get();
    Object* camera = weaponController.CameraObject();
    FlyingProjectile& bullet = InstantiateBullet(*attack.bulletPrefab, startPoint, targetPoint, attack.flightSpeed,
                                                 static_cast<float>(attack.weapon_damage), weaponController.weaponImage,
                                                 camera, owner, nullptr);
    bullet.hitResolved = hitResolved;
    return &bullet;
}

// Spawns the copy facing its target, then adds the FlyingProjectile component here and sets it up
// as a bullet. The start point is stored as well, since the object itself moves away from it.
FlyingProjectile& InstantiateBullet(const Object& bullet, Vec3 startPoint, Vec3 targetPoint, float speed, float damage,
                                    std::shared_ptr<Texture> weaponImage, Object* directionObject,
                                    Controller* characterOwner, AIController* aiOwner) {
    Object& copy = Spawn::Copy(bullet, startPoint, Spawn::Facing(targetPoint - startPoint));
    auto& projectile = copy.Add<FlyingProjectile>();
    projectile.startPosition = startPoint;
    projectile.isBullet = true;
    if (weaponImage) projectile.WeaponImage = std::move(weaponImage);
    // The overshoot multiplies the whole start-to-target vector and is not a length in metres: a
    // target 5 m away becomes a point 5 + 5 * 10 = 55 m away.
    projectile.TargetPoint = targetPoint + (targetPoint - startPoint) * kBulletOvershoot;
    projectile.directionObject = directionObject;
    projectile.Speed = speed;
    projectile.damage = damage;
    // A character takes precedence when both owners are given; with neither, the bullet has no
    // owner.
    if (characterOwner)
        projectile.characterOwner = characterOwner;
    else if (aiOwner)
        projectile.aiOwner = aiOwner;
    return projectile;
}

void CreateTrail(Vec3 startPoint, Vec3 targetPoint, const Object* trail) {
    if (!trail) return;
    Object& copy = Spawn::Copy(*trail, startPoint, Spawn::Facing(targetPoint - startPoint));
    // A trail renderer draws only as its object moves, so that copy becomes a tracer that flies to
    // the target; 50 m takes 0.25 s at this speed. A line renderer needs no flight and gets both
    // ends at once. If a template has both, the trail wins.
    if (copy.Get<TrailRenderer>()) {
        auto& tracer = copy.Add<FlyingProjectile>();
        tracer.TargetPoint = targetPoint;
        tracer.isTracer = true;
        tracer.Speed = kTracerSpeed;
    } else if (auto* line = copy.Get<LineRenderer>()) {
        line->SetPositions({targetPoint, startPoint});
    }
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
