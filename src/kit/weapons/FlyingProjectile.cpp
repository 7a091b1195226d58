/*
 * Flies rockets, bullets, tracers and grenades in fixed steps, the kind being chosen by flags. The
 * start step settles the direction and the owner id that straight flight relies on. Rockets and
 * grenades end in `Explosion()`, which can be reached from flight, a collision, the fuse or
 * another blast and acts only once. Bullets end in `BulletDamage`, which passes the hit to the
 * shooter's rules, or vanish when their flight time runs out.
 */
#include "kit/weapons/FlyingProjectile.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/Explosion.h"
#include "kit/weapons/ProjectileHelper.h"
#include "kit/weapons/Spawn.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kSpinDegrees = 10;
/// A rocket or bullet heads for a point this far beyond its target, so it overshoots along the same line.
constexpr float kOvershoot = 100;
constexpr float kLongestFlight = 10;
constexpr float kTouchRadius = 0.1f;
/// A grenade may land on its thrower only after this long.
constexpr float kOwnerGrace = 1;
constexpr float kShortVector = 1e-5f;
// Compared with a squared length, so a target within 0.00001 of the world origin counts as not
// set.
constexpr float kUnsetTarget = 1e-10f;
constexpr const char* kCameraCopyName = "OriginalCameraPosition";
constexpr const char* kFuseName = "GrenadeFlying";

}  // namespace

float FlyingProjectile::FlightGravity(bool applyGravity) {
    // The result is the signed y part of the gravity, with the default standing in when there is
    // no physics world.
    if (!applyGravity) return 0;
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->Gravity().y : PhysicsWorld::kDefaultGravity;
}

uint32_t FlyingProjectile::FlightMask() const {
    return ~Layers::Mask({Helper::kGrassLayer, Helper::kNoiseLayer, Helper::kSmokeLayer});
}

void FlyingProjectile::OnStart() {
    if (isGrenade) _rigidbody = Get<Rigidbody>();
    // Grenades and tracers leave here, so no owner id is set for them; a grenade recognises its
    // thrower through `characterOwner` instead.
    if (!isRocket && !isBullet) return;
    lastObjPosition = GetTransform().Position();
    if (directionObject) {
        // Freezes the aim at launch: later turns of the direction object don't steer the shot. The
        // copy is an object of its own and is removed in `OnDestroy`.
        Object& copy = Owner().OwnerScene().CreateObject(kCameraCopyName);
        copy.transform.SetPositionAndRotation(directionObject->transform.Position(),
                                              directionObject->transform.Rotation());
        permanentFlyingDirection = &copy;
    }
    if (characterOwner)
        ownerId = characterOwner->Owner().InstanceId();
    else if (aiOwner)
        ownerId = aiOwner->Owner().InstanceId();
    if (SqrLength(TargetPoint) >= kUnsetTarget) {
        const Vec3 toTarget = TargetPoint - GetTransform().Position();
        direction = Length(toTarget) < kShortVector ? Vec3{0, 0, 0} : Normalized(toTarget);
    }
}

void FlyingProjectile::OnUpdate() {
    // Counts from launch for the thrower's grace time; straight flight keeps its own count in
    // `lifetimeout`.
    timeout += Time::DeltaTime();
}

void FlyingProjectile::OnFixedUpdate() {
    // A projectile that has hit or exploded is only waiting for the end of the frame to go.
    if (Owner().IsDestroyed()) return;
    const float step = Time::DeltaTime();
    if (isRocket || isBullet)
        FlyStraight(step);
    else if (isTracer)
        FlyTracer(step);
    else if (isGrenade)
        FlyGrenade(step);
}

bool FlyingProjectile::IsOwnerRoot(const Object& root) const {
    // An id of 0 stands for no known owner and matches nothing.
    return ownerId != 0 && root.InstanceId() == ownerId;
}

void FlyingProjectile::FlyStraight(float step) {
    lifetimeout += step;
    Transform& self = GetTransform();
    self.Rotate({0, 0, kSpinDegrees});
    if (SqrLength(TargetPoint) < kUnsetTarget) {
        const Vec3 forward = permanentFlyingDirection ? permanentFlyingDirection->transform.Forward() : self.Forward();
        self.SetPosition(self.Position() + forward * (Speed * step));
    } else {
        self.LookAt(TargetPoint);
        // Aiming past the target keeps the projectile from halting there. At a speed of 20 and a
        // step of 0.02 it moves 0.4 along the line.
        self.SetPosition(MoveTowards(self.Position(), TargetPoint + direction * kOvershoot, Speed * step));
    }
    RaycastHit hit;
    const Vec3 now = self.Position();
    // Tests the whole stretch covered since the last step, not just the new position, so a fast
    // shot can't skip over a thin wall between two steps.
    if (Physics::Linecast(lastObjPosition, now, hit, FlightMask())) {
        Object& root = hit.GetObject()->Root();
        // Hits on the shooter or on the projectile itself are passed over, and the flight goes on.
        if (!IsOwnerRoot(root) && &root != &Owner().Root()) {
            if (isRocket) {
                Explosion();
                return;
            }
            BulletDamage(hit, direction);
            return;
        }
    }
    lastObjPosition = now;
    // After 10 seconds without a hit a rocket still explodes, while a bullet simply disappears.
    if (lifetimeout <= kLongestFlight) return;
    if (isRocket)
        Explosion();
    else
        Destroy(Owner());
}

void FlyingProjectile::FlyTracer(float step) {
    Transform& self = GetTransform();
    // At the target there is no direction left to look in, so the turn is skipped. A tracer tests
    // for no hits and stays at its target.
    if (Distance(self.Position(), TargetPoint) > kShortVector) self.LookAt(TargetPoint);
    self.SetPosition(MoveTowards(self.Position(), TargetPoint, Speed * step));
}

bool FlyingProjectile::GrenadeTouches() const {
    for (Collider* collider : Physics::OverlapSphere(GetTransform().Position(), kTouchRadius, FlightMask())) {
        Object& root = collider->Owner().Root();
        if (IsOwnerRoot(root) || &root == &Owner().Root()) continue;
        const bool thrower = characterOwner && root.Get<Controller>() == characterOwner.Get();
        // The grenade starts close to the thrower, who would otherwise stop it at once. After one
        // second the thrower counts like anything else.
        if (thrower && timeout <= kOwnerGrace) continue;
        return true;
    }
    return false;
}

void FlyingProjectile::FlyGrenade(float step) {
    if (touchGround) return;
    if (GrenadeTouches()) {
        touchGround = true;
        // From here on the rigid body carries a loose grenade. For a sticking one this is skipped,
        // and since `touchGround` ends the stepping, this code moves it no further.
        if (!stickOnObject && _rigidbody) {
            _rigidbody->useGravity = true;
            _rigidbody->isKinematic = false;
        }
        return;
    }
    Vec3 position = GetTransform().Position();
    ProjectileHelper::UpdateProjectile(position, m_CurrentVelocity, FlightGravity(applyGravity), step);
    GetTransform().SetPosition(position);
}

void FlyingProjectile::OnCollisionEnter(const Collision& collision) {
    if (!isGrenade || !ExplodeWhenTouchGround || isTracer || isRocket || isBullet) return;
    Object* other = collision.object;
    auto* character = other ? other->Root().Get<Controller>() : nullptr;
    // The null test matters: with no owner set, a hit on plain ground would otherwise compare null
    // with null and pass for the thrower.
    if (character && character == characterOwner.Get()) return;
    Explosion();
}

void FlyingProjectile::StartFuse() {
    // The routine is named so that `SpawnBlast` can stop it when something else sets the grenade
    // off first.
    StartRoutine(GrenadeFlying(), kFuseName);
}

Routine FlyingProjectile::GrenadeFlying() {
    co_await WaitForSeconds{GrenadeExplosionTime};
    Explosion();
}

void FlyingProjectile::Explosion() {
    // The flag is set before the blast is made, so a second trigger in the same frame, such as a
    // collision along with the fuse, makes no second blast.
    if (exploded) return;
    exploded = true;
    SpawnBlast();
    if (FlashExplosion) Flash();
    Destroy(Owner());
}

void FlyingProjectile::SpawnBlast() {
    if (!explosion) {
        if (!FlashExplosion) Log::Info("(Weapon Controller) <color=yellow>Missing component</color>: [Explosion].");
        return;
    }
    const Transform& self = GetTransform();
    Object& blastObject = Spawn::Copy(*explosion, self.Position(), self.Rotation());
    // For a multiplayer weapon only the copy of the template is made; no blast component is added
    // to it here.
    if (!isMultiplayerWeapon) {
        auto& blast = blastObject.Add<Scripts::Explosion>();
        blast.startPosition = startPosition;
        blast.damage = damage;
        // Just one owner is handed on, the character first, because the blast picks its damage
        // rules by which of the two is set.
        if (characterOwner)
            blast.characterOwner = characterOwner;
        else
            blast.aiOwner = aiOwner;
        blast.ownerName = ownerName;
        blast.applyForce = ApplyForce;
        if (WeaponImage) blast.weaponImage = WeaponImage;
        // Lets the blast recognise this projectile and leave it out when it sets off others.
        blast.instanceId = Owner().InstanceId();
    }
    StopRoutine(kFuseName);
}

void FlyingProjectile::BulletDamage(const RaycastHit& hit, Vec3 direction) {
    // An already resolved bullet is only for show: both branches are skipped and it is just
    // removed.
    if (!hitResolved && characterOwner) {
        // The weapon is looked up on landing, so the one in hand at that moment supplies the
        // damage and the shot direction.
        if (WeaponController* weapon = WeaponsHelper::HeldWeapon(*characterOwner))
            WeaponsHelper::CheckBulletRaycast(hit, *weapon);
    } else if (!hitResolved && aiOwner) {
        // A kit enemy's bullet lands as its ray shot would.
        AIHelper::CheckBulletRaycast(*aiOwner, hit, direction);
    }
    Destroy(Owner());
}

void FlyingProjectile::OnDestroy() {
    // The frozen aim is a separate object in the scene and would stay behind if it weren't removed
    // here.
    if (permanentFlyingDirection) Destroy(*permanentFlyingDirection);
}

}  // namespace Halvorn::Brask::Scripts
