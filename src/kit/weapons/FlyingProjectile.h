#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class Collider;
class Rigidbody;
class Texture;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class AIController;
class Controller;

/// Everything a kit weapon sends flying, by kind: a rocket flies straight and explodes on contact or after 10 s;
/// a kit bullet flies straight and resolves its hit as a ray shot would; a tracer glides to its point; a grenade
/// flies a ballistic path, lands, and explodes on impact or when its fuse ends (a flash grenade also blinds).
/// Flight runs in the physics steps; speeds are metres a second. A projectile explodes once.
class FlyingProjectile : public Copyable<FlyingProjectile> {
public:
    float Speed = 10;
    Ref<Controller> characterOwner;
    Ref<AIController> aiOwner;
    Ref<Object> explosion;
    /// Fixes the straight flight of a rocket or bullet that has no target point.
    Ref<Object> directionObject;
    /// The zero vector means none.
    Vec3 TargetPoint{0, 0, 0};
    /// Where the shooter stood; passed to the explosion.
    Vec3 startPosition{0, 0, 0};
    Vec3 m_CurrentVelocity{1, 0, 0};
    int ownerId = 0;
    float damage = 10;
    float GrenadeExplosionTime = 0;
    std::string ownerName;
    bool applyGravity = false;
    bool ExplodeWhenTouchGround = false;
    bool isTracer = false, isRocket = false, isBullet = false, isGrenade = false;
    bool stickOnObject = false;
    bool ApplyForce = false;
    bool FlashExplosion = false;
    bool isMultiplayerWeapon = false;
    /// A bullet whose hit was resolved when it was fired (a ricochet or a pass through a wall): it only shows the
    /// flight and damages nothing itself.
    bool hitResolved = false;
    std::shared_ptr<Texture> WeaponImage;

    /// Detonates now: the blast, the flash, then the object goes. Later calls do nothing.
    void Explosion();
    /// Resolves a kit bullet's hit through its owner's weapon in hand, then the bullet goes.
    void BulletDamage(const RaycastHit& hit, Vec3 direction);
    /// The fuse, started by name ("GrenadeFlying").
    Routine GrenadeFlying();
    void StartFuse();
    /// Blinds the kit character that owns the collider.
    void FlashEffect(Collider& obj);
    bool HasExploded() const { return exploded; }
    /// The vertical gravity a grenade flies under: the physics world's, or 0 without `applyGravity`.
    static float FlightGravity(bool applyGravity);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

private:
    void FlyStraight(float step);
    void FlyTracer(float step);
    void FlyGrenade(float step);
    bool GrenadeTouches() const;
    bool IsOwnerRoot(const Object& root) const;
    void SpawnBlast();
    void Flash();
    uint32_t FlightMask() const;

    Ref<Object> permanentFlyingDirection;
    Ref<Rigidbody> _rigidbody;
    Vec3 lastObjPosition{0, 0, 0};
    Vec3 direction{0, 0, 0};
    float timeout = 0;
    float lifetimeout = 0;
    bool touchGround = false;
    bool exploded = false;
};

}  // namespace Halvorn::Brask::Scripts
