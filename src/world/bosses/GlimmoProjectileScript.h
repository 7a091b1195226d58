#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Engine {
class Rigidbody;
struct RaycastHit;
}  // namespace Engine

namespace Wavebreak {

/// A boss's flying shot. It carries a rigid body and, at each physics step, sweeps a sphere along its motion: the
/// first collider met ends it, hurting the hero by `Damage` when that collider is the hero's or lies below it,
/// and leaves an impact effect facing out of the surface. Its trails fade for a while after it is gone. A shot
/// that meets nothing is removed once `lifetime` seconds have passed, so a miss never flies on for ever.
class GlimmoProjectileScript : public Copyable<GlimmoProjectileScript> {
public:
    static constexpr float kMuzzleLifetime = 1.5f;
    static constexpr float kTrailFade = 2;
    static constexpr float kFlightFade = 3;
    static constexpr float kImpactLifetime = 3.5f;
    /// Part of the object name that marks a trail.
    static constexpr std::string_view kTrailMark = "Trail";

    Template impactParticle;
    /// The flying effect; on the first frame its instance, parented to the shot, is kept in `projectileInstance`.
    Template projectileParticle;
    /// The launch flash, or none.
    Template muzzleParticle;
    Ref<Object> projectileInstance;
    Ref<Object> muzzleInstance;
    /// The sweep's radius when the shot has no sphere collider, metres.
    float colliderRadius = 1.0f;
    /// How far off the struck surface the shot comes to rest, metres.
    float collideOffset = 0.15f;
    /// Seconds a shot flies before it is removed unspent; generous beside any arena's width.
    float lifetime = 10;

    int Damage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    bool HasHit() const { return hit; }

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    float SweepRadius() const;
    void Strike(const Engine::RaycastHit& contact);
    void ReleaseTrails();

    int damage = 0;
    bool hit = false;
};

}  // namespace Wavebreak
