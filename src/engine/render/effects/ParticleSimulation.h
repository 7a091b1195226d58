#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleCollisionWorld.h"
#include "engine/render/effects/ParticleModules.h"

namespace Engine {

/// One live particle. Position and velocity are in the simulation space: the emitter's (position and rotation, no
/// scale) for local systems, the world's for world systems.
struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor = kWhite;
    /// Degrees about the view axis.
    float rotation = 0;
    float rotationSpeed = 0;
};

/// The emitter's world pose for one step.
struct EmitterPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
};

/// A particle touching a collider, in world space. The object is null for a collider without one.
struct ParticleContact {
    Object* object = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    /// The particle's velocity just before the hit.
    Vec3 velocity{0, 0, 0};
};

/// Where a particle's life ended, in world space, for sub-emitters.
struct ParticleEnd {
    Vec3 position{0, 0, 0};
    /// Ended by a hit rather than by age.
    bool collided = false;
};

/// The state of a particle system and its rules, without a scene or a GPU: emission over time, distance and
/// bursts, motion, collision and death. Every random draw comes from the generator passed in, in a fixed order, so
/// the same seed and steps give the same particles.
class ParticleSimulation {
public:
    /// Starts a cycle (after the start delay), or resumes after `Pause`.
    void Play(const ParticleModules& modules, RandomSource& random);
    /// Freezes particles and emission until `Play`.
    void Pause() { paused = true; }
    /// Ends emission; the particles already out live on unless `clear`.
    void Stop(bool clear);
    void Clear() { particles.clear(); }
    /// Emits `count` particles now, playing or not (not while paused), up to the particle cap.
    void Emit(const ParticleModules& modules, int count, const EmitterPose& pose, RandomSource& random);
    /// As `Emit`, from the world point `from` in place of the emitter's position.
    void EmitFrom(const ParticleModules& modules, int count, const EmitterPose& pose, RandomSource& random, Vec3 from);
    /// With `record` on, each step lists where particles died or hit, in `Ends`.
    void RecordEnds(bool record) { recordEnds = record; }
    const std::vector<ParticleEnd>& Ends() const { return ends; }

    /// Advances by `deltaTime` game seconds. Hits are appended to `contacts` when the collision settings ask for
    /// messages; `world` may be null. Returns true on the step at which the system stops being alive.
    bool Step(const ParticleModules& modules, float deltaTime, const EmitterPose& pose, RandomSource& random,
              const ParticleCollisionWorld* world, std::vector<ParticleContact>& contacts);

    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }
    /// Playing and past its start delay with emission still to come.
    bool IsEmitting() const { return emitting; }
    /// Still emitting, or still holding particles.
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

private:
    void Age(float deltaTime, const EmitterPose& pose, bool local);
    void Move(const ParticleModules& modules, float deltaTime, const EmitterPose& pose,
              const ParticleCollisionWorld* world, std::vector<ParticleContact>& contacts);
    bool Collide(const ParticleModules& modules, Particle& particle, Vec3 displacement, const EmitterPose& pose,
                 const ParticleCollisionWorld& world, std::vector<ParticleContact>& contacts);
    void Advance(const ParticleModules& modules, float deltaTime, const EmitterPose& pose, RandomSource& random);
    void EmitInCycle(const ParticleModules& modules, float from, float to, const EmitterPose& pose,
                     RandomSource& random);
    void EmitBursts(const ParticleModules& modules, float from, float to, const EmitterPose& pose,
                    RandomSource& random);
    void EmitOverDistance(const ParticleModules& modules, const EmitterPose& pose, RandomSource& random);
    void Spawn(const ParticleModules& modules, const EmitterPose& pose, float age, RandomSource& random);
    /// As above, with the emitter's origin moved to `from` (world space), as when emitting along a move.
    void Spawn(const ParticleModules& modules, const EmitterPose& pose, float age, RandomSource& random, Vec3 from);
    void RestartCycle(const ParticleModules& modules);

    std::vector<Particle> particles;
    std::vector<int> burstsFired;
    std::vector<ParticleEnd> ends;
    float cycleTime = 0;
    float delayLeft = 0;
    float rateCarry = 0;
    float distanceCarry = 0;
    Vec3 lastPosition{0, 0, 0};
    bool hasLastPosition = false;
    bool playing = false;
    bool emitting = false;
    bool paused = false;
    bool wasAlive = false;
    bool recordEnds = false;
};

}  // namespace Engine
