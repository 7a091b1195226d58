/*
 * Flies a projectile by letting the rigid body move it while each physics step sweeps a sphere
 * ahead for the first contact. `OnStart` creates the effects and sets the time limit.
 * `OnFixedUpdate` turns the shot along its motion and hands a contact to `Strike`, which deals the
 * damage, places the impact effect, frees the trails and removes the shot.
 */
#include "world/bosses/GlimmoProjectileScript.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "world/enemies/IEnemyTarget.h"

namespace Wavebreak {

void GlimmoProjectileScript::OnStart() {
    Scene& scene = Owner().OwnerScene();
    const Vec3 at = GetTransform().Position();
    const Quat turn = GetTransform().Rotation();
    // Parented to the shot so that it travels along; the muzzle flash below gets no parent and
    // stays at the launch point.
    if (projectileParticle) projectileInstance = &scene.Instantiate(projectileParticle, at, turn, &Owner());
    if (muzzleParticle) {
        muzzleInstance = &scene.Instantiate(muzzleParticle, at, turn);
        Destroy(*muzzleInstance, kMuzzleLifetime);
    }
    Destroy(Owner(), lifetime);
}

float GlimmoProjectileScript::SweepRadius() const {
    // The collider's own radius wins over `colliderRadius`.
    if (const SphereCollider* sphere = Get<SphereCollider>()) return sphere->Radius();
    return colliderRadius;
}

void GlimmoProjectileScript::OnFixedUpdate() {
    Rigidbody* body = Get<Rigidbody>();
    // Once `hit` is set, a further physics step before the object is gone cannot deal the damage
    // twice.
    if (hit || !body) return;
    Vec3 velocity = body->Velocity();
    const float speed = Length(velocity);
    if (speed != 0) GetTransform().SetRotation(LookRotation(velocity));
    // Only the local copy changes, bending the sweep the way gravity will bend the path; the body
    // itself gets its gravity from the physics engine.
    if (body->useGravity)
        if (const PhysicsWorld* world = PhysicsWorld::Current()) velocity += world->Gravity() * Time::kFixedDeltaTime;
    // A zero vector has no direction to normalise, so a shot at rest without gravity is not swept.
    if (IsUnset(velocity)) return;
    RaycastHit contact;
    // The sweep is as long as one step's travel: speed 40 with a 0.02 s step looks 0.8 ahead, so
    // thin walls are not skipped between steps.
    if (!Physics::SphereCast(GetTransform().Position(), SweepRadius(), Normalized(velocity), contact,
                             speed * Time::kFixedDeltaTime))
        return;
    Strike(contact);
}

void GlimmoProjectileScript::Strike(const RaycastHit& contact) {
    hit = true;
    if (Object* struck = contact.GetObject())
        if (IEnemyTarget* hero = struck->GetInParent<IEnemyTarget>()) hero->GetDamage(damage, Owner());
    // Moves out along the surface normal: a hit on flat ground at height 0 rests at 0.15.
    const Vec3 rest = contact.point + contact.normal * collideOffset;
    GetTransform().SetPosition(rest);
    if (impactParticle) {
        Object& impact = Owner().OwnerScene().Instantiate(impactParticle, rest, FromToRotation(kUp, contact.normal));
        Destroy(impact, kImpactLifetime);
    }
    // Has to come before the shot is destroyed, since trails still parented to it would go with
    // it.
    ReleaseTrails();
    if (Object* flying = projectileInstance.Get()) Destroy(*flying, kFlightFade);
    Destroy(Owner());
}

void GlimmoProjectileScript::ReleaseTrails() {
    std::vector<ParticleSystem*> systems = Owner().GetAllInChildren<ParticleSystem>();
    // Starts at 1, so the first system found stays with the shot whatever its name; with one
    // system or none the loop does nothing.
    for (size_t i = 1; i < systems.size(); ++i) {
        Object& trail = systems[i]->Owner();
        if (trail.name.find(kTrailMark) == std::string::npos) continue;
        trail.SetParent(nullptr);
        Destroy(trail, kTrailFade);
    }
}

}  // namespace Wavebreak
