#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

class Object;

struct ParticleHit {
    /// The sphere's centre where it touches, and the surface's normal there.
    Vec3 center;
    Vec3 normal;
    /// Along the sweep, from its origin.
    float distance = 0;
    /// The object of the collider hit.
    Object* object = nullptr;
};

/// What particles collide with: the scene's colliders. The simulation only sweeps spheres through it, so particle
/// hits come out the same whether or not anything is drawn.
class ParticleCollisionWorld {
public:
    virtual ~ParticleCollisionWorld() = default;
    /// The nearest collider on `layerMask` (triggers only with `hitTriggers`) touched by a sphere of `radius`
    /// swept from `origin` along the unit `direction` for `distance` metres; false when it touches none.
    virtual bool SphereCast(Vec3 origin, Vec3 direction, float distance, float radius, uint32_t layerMask,
                            bool hitTriggers, ParticleHit& hit) const = 0;

    /// The override, or else the physics queries (which find nothing without a physics world); never null.
    static const ParticleCollisionWorld* Current();
    /// Puts another world in place of the physics one; null restores it. The caller keeps `world` alive.
    static void Override(const ParticleCollisionWorld* world);
};

}  // namespace Engine
