#pragma once

#include <memory>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class Collider;
class Rigidbody;
namespace Detail {
struct WorldState;
}

/// The simulation: one per runtime, made after the runtime and destroyed before it. Live colliders and bodies join
/// it when it is made, and others as they go live. It registers itself in the `Physics` phase and advances one
/// fixed step (`Time::kFixedDeltaTime`) per call, then reports contacts and triggers. Single-threaded and
/// deterministic: the same scene and calls give the same results.
class PhysicsWorld final : public FrameSystem {
public:
    static constexpr float kDefaultGravity = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The live world, or null.
    static PhysicsWorld* Current();

    void RunPhase(FramePhase phase, float deltaTime) override;
    /// One simulation step of `seconds`, with its contact and trigger callbacks.
    void Step(float seconds = Time::kFixedDeltaTime);

    Vec3 Gravity() const;
    void SetGravity(Vec3 value);

    /// Colliders on layers `a` and `b` pass through each other (or touch again); layers are 0 to 31.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// The layers that touch `layer`.
    uint32_t CollisionMask(int layer) const;

    /// Brings every collider and body to its transform's current pose.
    void SyncTransforms();

    Detail::WorldState& State() { return *state; }

private:
    void AdoptLiveComponents();

    std::unique_ptr<Detail::WorldState> state;
};

}  // namespace Engine
