#pragma once

#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/effects/FrameMeshes.h"
#include "engine/render/effects/ParticleModules.h"
#include "engine/render/effects/ParticleSimulation.h"

namespace Engine {

class ParticleSystem;

/// One object touched by a system's particles in one step.
struct ParticleCollision {
    ParticleSystem& system;
    /// The object at the other end: the hit object for the system's own components, the system's object for the
    /// hit object's.
    Object& other;
    /// Where the first of those particles touched, the surface normal there and its velocity before the hit.
    Vec3 point;
    Vec3 normal;
    Vec3 velocity;
    /// How many of the system's particles hit that object in the step.
    int particles = 1;
};

/// Implemented by components that react to particle hits (damage from flames or boss shots). With collision
/// messages on, each step calls every live handler on the hit object and on the system's own object once per hit
/// object, in the order of the first hits.
class ParticleCollisionHandler {
public:
    virtual ~ParticleCollisionHandler() = default;
    virtual void OnParticleCollision(const ParticleCollision& collision) = 0;
};

/// Another system that emits where this one's particles end: sparks where shots land, smoke where embers die.
struct ParticleSubEmitter {
    enum class Trigger : uint8_t { Death, Collision };

    Ref<ParticleSystem> system;
    Trigger trigger = Trigger::Death;
    int count = 1;
};

/// Particles simulated on the CPU in game time after the late updates, drawn as camera-facing quads (or
/// stretched, or small meshes) rebuilt only for cameras that draw them. The settings are the public modules
/// (`main`, `emission`, `shape`, ...). Randomness comes from the system's own generator, seeded from the game's at
/// creation unless `randomSeed` is set, so runs repeat with the game's seed whether drawn or not.
class ParticleSystem : public Copyable<ParticleSystem, Renderable>, public ParticleModules {
public:
    /// Seeds the system's generator when non-zero; read at creation and by `Reseed`.
    uint64_t randomSeed = 0;
    std::vector<ParticleSubEmitter> subEmitters;

    ParticleSystem() = default;
    /// Copies the settings; the copy starts with no particles, stopped.
    ParticleSystem(const ParticleSystem& other);

    /// The calls with `withChildren` also reach the systems on active objects below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits now from this system alone, playing or not.
    void Emit(int count);
    /// As `Emit`, with the shape placed at a world point rather than at the object.
    void EmitAt(Vec3 position, int count);
    /// Advances this system by `deltaTime` game seconds at once, as a frame would.
    void Simulate(float deltaTime);
    void Reseed();

    bool IsPlaying() const { return simulation.IsPlaying(); }
    bool IsPaused() const { return simulation.IsPaused(); }
    bool IsEmitting() const { return simulation.IsEmitting(); }
    /// Emitting or holding particles, here or (with children) below.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(simulation.Particles().size()); }
    const std::vector<Particle>& Particles() const { return simulation.Particles(); }
    /// How many meshes have been built for drawing; undrawn systems build none.
    uint64_t GeometryBuilds() const { return meshes.Builds(); }

    void CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    EmitterPose Pose() const;
    void Finish();
    void SendCollisions();
    void FeedSubEmitters();
    void Deliver(Object& target, const ParticleCollision& collision);

    struct CollisionGroup {
        Ref<Object> object;
        ParticleContact first;
        int count = 0;
    };

    ParticleSimulation simulation;
    RandomSource random;
    // Kept between steps so that steady collisions allocate nothing.
    std::vector<ParticleContact> contacts;
    std::vector<CollisionGroup> groups;
    std::vector<Ref<Component>> handlers;
    FrameMeshes meshes;
    std::shared_ptr<Material> fallbackMaterial;
};

}  // namespace Engine
