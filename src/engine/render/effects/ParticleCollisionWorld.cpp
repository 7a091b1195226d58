/*
 * Answers particle sweeps with physics queries unless another world has been set in their place.
 * `Current` reads the override on each call, so a change takes effect at the next lookup.
 */
#include "engine/render/effects/ParticleCollisionWorld.h"

#include "engine/physics/Physics.h"

namespace Engine {

namespace {

/// Sweeps thinner than this are cast as rays.
constexpr float kThinnestSphere = 1e-4f;

/// The scene's colliders, through the physics queries.
class PhysicsParticleWorld final : public ParticleCollisionWorld {
public:
    bool SphereCast(Vec3 origin, Vec3 direction, float distance, float radius, uint32_t layerMask, bool hitTriggers,
                    ParticleHit& hit) const override {
        QueryTriggers triggers = hitTriggers ? QueryTriggers::Hit : QueryTriggers::Ignore;
        RaycastHit found;
        // A radius below 0.0001, zero included, goes through the ray query instead of the sphere
        // one.
        bool touched = radius < kThinnestSphere
                           ? Physics::Raycast(origin, direction, found, distance, layerMask, triggers)
                           : Physics::SphereCast(origin, radius, direction, found, distance, layerMask, triggers);
        if (!touched) return false;
        // The centre is worked out from the distance travelled, which relies on `direction` having
        // unit length. On a miss `hit` is left untouched.
        hit = {origin + direction * found.distance, found.normal, found.distance, found.GetObject()};
        return true;
    }
};

const PhysicsParticleWorld physicsWorld;
// Not owned: pass null to `Override` before destroying the world it points to.
const ParticleCollisionWorld* overridden = nullptr;

}  // namespace

const ParticleCollisionWorld* ParticleCollisionWorld::Current() {
    return overridden ? overridden : &physicsWorld;
}

void ParticleCollisionWorld::Override(const ParticleCollisionWorld* world) {
    overridden = world;
}

}  // namespace Engine
