#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"

namespace Engine::Detail {

struct ColliderBinding;

/// One contact point of a step, between colliders a and b: the normal points from b toward a.
struct ContactSample {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float separation = 0;
    float impulse = 0;
    /// Velocities of a and b before the step.
    Vec3 velocityA{0};
    Vec3 velocityB{0};
};

/// Turns each step's touching pairs into enter, stay and exit callbacks, in the order the colliders joined.
/// A pair stays known from its first touching step to the first step it does not touch, or until one side leaves.
class ContactTracker {
public:
    void BeginStep() { ++step; }
    void TouchTrigger(const ColliderBinding& a, const ColliderBinding& b);
    void TouchContact(const ColliderBinding& a, const ColliderBinding& b, const ContactSample& sample);
    /// Sends the step's callbacks; callbacks may disable or destroy colliders meanwhile.
    void Dispatch();
    /// The collider is leaving the world: its pairs end now, with exit callbacks to the other sides (and to its
    /// own object while that stays active).
    void Forget(uint32_t colliderId);
    bool Touching(uint32_t idA, uint32_t idB) const;

private:
    struct Pair {
        uint32_t low = 0, high = 0;
        Ref<Collider> a, b;  ///< a has the lower id.
        bool trigger = false;
        bool entered = false;
        bool dead = false;
        uint64_t touchedStep = 0;
        Collision toA, toB;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        size_t pair;
        Kind kind;
    };

    void EraseDead();
    Pair& Find(const ColliderBinding& a, const ColliderBinding& b, bool trigger, bool& swapped);
    void Send(Pair& pair, Kind kind);
    static void SendTrigger(Collider& receiver, Collider& other, Kind kind);
    static void SendCollision(Collider& receiver, Collision& collision, Kind kind);

    std::vector<Pair> pairs;  ///< Sorted by (low, high).
    std::vector<Event> events;
    std::vector<std::vector<ContactPoint>> spare;
    uint64_t step = 0;
    /// Callbacks running; pairs are erased only when none is.
    int busy = 0;
};

}  // namespace Engine::Detail
