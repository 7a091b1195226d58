#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/QueryCallbacks.h"

namespace Engine::Detail {

/// One `Move` of a character capsule: depenetration, then an upward, a sideways and a downward slide. A walk blocked
/// by a wall is tried again raised by the step offset, and kept when it gets farther and ends on walkable ground no
/// higher than the step.
class CharacterMotion {
public:
    CharacterMotion(WorldState& state, ColliderBinding& binding, const CharacterController& controller);

    /// Returns the new capsule centre and sets `flags`. With `resolveOverlaps` the capsule is first pushed out of
    /// whatever it overlaps.
    Vec3 Run(Vec3 center, Vec3 motion, bool resolveOverlaps, CollisionFlags& flags);

private:
    struct Contact {
        bool hit = false;
        float distance = 0;
        Vec3 normal{0};
        Vec3 point{0};
    };
    struct Pass {
        Vec3 center{0};
        CollisionFlags flags = CollisionFlags::None;
        bool landed = false;   ///< The downward slide ended on something.
        bool blocked = false;  ///< The sideways slide met a wall or ground too steep.
        Vec3 ground{0};        ///< Where it did.
    };

    Vec3 Depenetrate(Vec3 center);
    Contact Cast(Vec3 from, Vec3 direction, float distance);
    void Slide(Pass& pass, Vec3 motion, bool vertical);
    /// Straight down until the first contact, with no slide.
    void Drop(Pass& pass, float distance);
    /// How far to travel toward a contact so that the skin stays between; negative to back out to the skin.
    float BackOff(const Contact& contact, Vec3 direction) const;
    Pass Attempt(Vec3 center, Vec3 horizontal, float up, float down, float stepUp);
    bool Walkable(Vec3 normal) const;
    bool StandsOnWalkable(const Pass& pass, Vec3 horizontal);
    void Place(Vec3 center);

    WorldState& state;
    ColliderBinding& binding;
    btCapsuleShape shape;
    QueryFilter filter;
    float radius;
    float segment;
    float skin;
    float stepOffset;
    float minSlopeNormal;
};

}  // namespace Engine::Detail
