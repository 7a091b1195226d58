/*
 * Advances a particle system one step at a time. `Play` arms the start delay and the first cycle;
 * each `Step` then moves the existing particles, ages and removes them, and only then emits new
 * ones. Newborns therefore miss that step's motion and instead receive an age and a matching head
 * start in `Spawn`. Fractions of a particle left over by the rate and distance emission are
 * carried from step to step. `Emit` and `EmitFrom` add particles directly, outside the cycle.
 */
#include "engine/render/effects/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/render/effects/ParticleShapes.h"

namespace Engine {

namespace {

/// Cycles shorter than this are treated as this long, so that a long step cannot spin through millions of them.
constexpr float kShortestCycle = 0.01f;
/// Repeated bursts are at least this far apart.
constexpr float kShortestBurstInterval = 0.001f;
/// Rounding slack when whole particles are taken from a running count, so that 10 a second over a second of
/// float-summed steps gives 10, not 9.
constexpr float kCountSlack = 1e-3f;
/// A particle that hits is left this far off the surface, so that its next sweep does not start touching it: a
/// sweep ignores what it starts in, and the physics' sweeps see a millimetre as touching.
constexpr float kSurfaceSkin = 1e-2f;
/// Motions shorter than this are not swept for collisions.
constexpr float kShortestSweep = 1e-6f;

bool IsLocal(const ParticleModules& modules) {
    return modules.main.simulationSpace == ParticleMain::Space::Local;
}

float CycleLength(const ParticleModules& modules) {
    // The minimum also guarantees that each pass of the loop in `Advance` has a cycle of positive
    // length to use up.
    return std::max(modules.main.duration, kShortestCycle);
}

/// A vector given in `from` space, expressed in the simulation's space.
Vec3 IntoSimulation(const ParticleModules& modules, Vec3 vector, ParticleMain::Space from, const EmitterPose& pose) {
    bool local = IsLocal(modules);
    if (local == (from == ParticleMain::Space::Local)) return vector;
    // Only the rotation matters for a vector. For a local emitter rolled upside down, world
    // gravity (0, -9.81, 0) becomes (0, 9.81, 0), which still pulls down in the world.
    return local ? Inverse(pose.rotation) * vector : pose.rotation * vector;
}

}  // namespace

void ParticleSimulation::Play(const ParticleModules& modules, RandomSource& random) {
    if (paused) {
        paused = false;
        // A system paused in mid-play resumes with its delay, cycle time and carries untouched.
        // One that was paused but not playing falls through to a fresh start.
        if (playing) return;
    }
    if (playing) return;
    playing = true;
    emitting = true;
    delayLeft = modules.main.startDelay.Sample(random);
    rateCarry = 0;
    distanceCarry = 0;
    // Without this, the distance moved since the last step of an earlier run would emit particles
    // at once.
    hasLastPosition = false;
    RestartCycle(modules);
}

void ParticleSimulation::RestartCycle(const ParticleModules& modules) {
    cycleTime = 0;
    // One counter per burst, all back at zero. `rateCarry` is left alone, so the steady rate runs
    // on smoothly across cycles.
    burstsFired.assign(modules.emission.bursts.size(), 0);
}

// `wasAlive` is kept, so after clearing a live system the next `Step` still reports that it
// finished. Lifting the pause lets particles that remain live out their time.
void ParticleSimulation::Stop(bool clear) {
    playing = false;
    emitting = false;
    paused = false;
    if (clear) particles.clear();
}

void ParticleSimulation::Emit(const ParticleModules& modules, int count, const EmitterPose& pose,
                              RandomSource& random) {
    EmitFrom(modules, count, pose, random, pose.position);
}

void ParticleSimulation::EmitFrom(const ParticleModules& modules, int count, const EmitterPose& pose,
                                  RandomSource& random, Vec3 from) {
    if (paused) return;
    for (int i = 0; i < count; ++i) Spawn(modules, pose, 0, random, from);
    // Lets a system that was never played report its end once these particles are gone. If none
    // could be spawned, the flag stays as it was.
    wasAlive = wasAlive || !particles.empty();
}

bool ParticleSimulation::Step(const ParticleModules& modules, float deltaTime, const EmitterPose& pose,
                              RandomSource& random, const ParticleCollisionWorld* world,
                              std::vector<ParticleContact>& contacts) {
    if (paused) return false;
    ends.clear();
    // Moving comes before ageing because a hit can add to a particle's age, and `Age` then removes
    // it within the same step.
    Move(modules, deltaTime, pose, world, contacts);
    Age(deltaTime, pose, IsLocal(modules));
    if (emitting) Advance(modules, deltaTime, pose, random);
    // Updated after `Advance`, which measures this step's travel from the old value. It is also
    // updated during the start delay, so movement in earlier delayed steps emits nothing later.
    lastPosition = pose.position;
    hasLastPosition = true;
    // Once emission has ended, the system counts as playing until its last particle is gone.
    if (playing && !emitting && particles.empty()) playing = false;
    bool alive = IsAlive();
    bool finished = wasAlive && !alive;
    wasAlive = alive;
    return finished;
}

void ParticleSimulation::Age(float deltaTime, const EmitterPose& pose, bool local) {
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        // Ends are recorded before the erase below, which uses the same test, while the position
        // can still be read.
        if (recordEnds && particle.age >= particle.lifetime)
            ends.push_back({local ? pose.ToWorld(particle.position) : particle.position, false});
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSimulation::Move(const ParticleModules& modules, float deltaTime, const EmitterPose& pose,
                              const ParticleCollisionWorld* world, std::vector<ParticleContact>& contacts) {
    const ParticleMain& main = modules.main;
    const ParticleVelocityOverLifetime& extra = modules.velocityOverLifetime;
    Vec3 gravity = IntoSimulation(modules, main.gravity * main.gravityModifier, ParticleMain::Space::World, pose);
    Vec3 added = extra.enabled ? IntoSimulation(modules, extra.linear, extra.space, pose) : Vec3{0, 0, 0};
    // Exponential decay makes drag independent of the step length: with drag 1, about 37% of the
    // velocity is left after a second, whether in one step or sixty.
    float keep = extra.enabled && extra.drag > 0 ? std::exp(-extra.drag * deltaTime) : 1.0f;
    bool colliding = modules.collision.enabled && world;
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + gravity * deltaTime) * keep;
        particle.rotation += particle.rotationSpeed * deltaTime;
        // `added` shifts the particle without entering its stored velocity, so it neither builds
        // up from step to step nor is reduced by drag.
        Vec3 displacement = (particle.velocity + added) * deltaTime;
        // When `Collide` returns true it has already placed the particle, and the rest of this
        // step's motion is dropped.
        if (colliding && Collide(modules, particle, displacement, pose, *world, contacts)) continue;
        particle.position += displacement;
    }
}

bool ParticleSimulation::Collide(const ParticleModules& modules, Particle& particle, Vec3 displacement,
                                 const EmitterPose& pose, const ParticleCollisionWorld& world,
                                 std::vector<ParticleContact>& contacts) {
    const ParticleCollisionSettings& settings = modules.collision;
    bool local = IsLocal(modules);
    // The sweep and the bounce are worked out in world space; for local systems the results are
    // turned back before being stored.
    Vec3 from = local ? pose.ToWorld(particle.position) : particle.position;
    Vec3 motion = local ? pose.rotation * displacement : displacement;
    float length = Length(motion);
    if (length < kShortestSweep) return false;
    ParticleHit hit;
    if (!world.SphereCast(from, motion / length, length, settings.radius, settings.layerMask, settings.hitTriggers,
                          hit))
        return false;

    Vec3 velocity = local ? pose.rotation * particle.velocity : particle.velocity;
    Vec3 into = hit.normal * Dot(velocity, hit.normal);
    Vec3 along = velocity - into;
    // Velocity (3, -4, 0) hitting a floor with normal (0, 1, 0), bounce 0.5 and dampen 0 splits
    // into 3 along and -4 into the surface, and leaves as (3, 2, 0).
    Vec3 bounced = along * (1 - settings.dampen) - into * settings.bounce;
    particle.velocity = local ? Inverse(pose.rotation) * bounced : bounced;
    Vec3 rest = hit.center + hit.normal * kSurfaceSkin;
    // The inverse of `ToWorld`: the emitter's position comes off first, then its rotation.
    particle.position = local ? Inverse(pose.rotation) * (rest - pose.position) : rest;
    // A loss of 1 adds a whole lifetime, so the particle is past its end when `Age` runs. A loss
    // of 0.25 on a lifetime of 4 costs one second.
    particle.age += particle.lifetime * settings.lifetimeLoss;
    if (recordEnds) ends.push_back({hit.center, true});
    if (settings.sendCollisionMessages)
        contacts.push_back({hit.object, hit.center - hit.normal * settings.radius, hit.normal, velocity});
    return true;
}

void ParticleSimulation::Advance(const ParticleModules& modules, float deltaTime, const EmitterPose& pose,
                                 RandomSource& random) {
    float left = deltaTime;
    // The delay takes only its share of the step: with 0.03 s of delay left and a step of 0.05 s,
    // emission still gets 0.02 s.
    if (delayLeft > 0) {
        float used = std::min(left, delayLeft);
        delayLeft -= used;
        left -= used;
        if (delayLeft > 0) return;
    }
    EmitOverDistance(modules, pose, random);
    float duration = CycleLength(modules);
    // A step may cross the end of a cycle. With a duration of 1, a cycle time of 0.9 and a step of
    // 0.25, it emits for 0.9 to 1, restarts, then emits for 0 to 0.15.
    while (left > 0 && emitting) {
        float room = duration - cycleTime;
        if (left < room) {
            EmitInCycle(modules, cycleTime, cycleTime + left, pose, random);
            cycleTime += left;
            return;
        }
        EmitInCycle(modules, cycleTime, duration, pose, random);
        left -= room;
        if (modules.main.looping) {
            RestartCycle(modules);
        } else {
            cycleTime = duration;
            emitting = false;
        }
    }
}

void ParticleSimulation::EmitInCycle(const ParticleModules& modules, float from, float to, const EmitterPose& pose,
                                     RandomSource& random) {
    if (!modules.emission.enabled) return;
    rateCarry += modules.emission.rateOverTime * (to - from);
    // At 10 a second and steps of 0.25 s the count is 2 with 0.5 carried, then 3. The slack can
    // leave the carry slightly below zero, which the next steps make up.
    int count = static_cast<int>(std::floor(rateCarry + kCountSlack));
    rateCarry -= static_cast<float>(count);
    // Spread over the span, the newest just born.
    for (int i = 0; i < count; ++i)
        Spawn(modules, pose, (to - from) * static_cast<float>(count - 1 - i) / static_cast<float>(count), random);
    EmitBursts(modules, from, to, pose, random);
}

void ParticleSimulation::EmitBursts(const ParticleModules& modules, float /*from*/, float to, const EmitterPose& pose,
                                    RandomSource& random) {
    const auto& bursts = modules.emission.bursts;
    // The burst list may change length during play; bursts that keep their index keep their count.
    if (burstsFired.size() != bursts.size()) burstsFired.resize(bursts.size(), 0);
    for (size_t b = 0; b < bursts.size(); ++b) {
        const ParticleBurst& burst = bursts[b];
        float interval = std::max(burst.interval, kShortestBurstInterval);
        while (burst.cycles <= 0 || burstsFired[b] < burst.cycles) {
            float at = burst.time + interval * static_cast<float>(burstsFired[b]);
            // The end is exclusive, so a burst exactly at `to` waits for the next span, and one at
            // or beyond the cycle's length does not fire.
            if (at >= to) break;
            // Counted before the chance is rolled, so a failed roll uses up its repetition and the
            // loop moves on to the next time.
            ++burstsFired[b];
            if (burst.probability < 1 && random.Value01() >= burst.probability) continue;
            int count = static_cast<int>(std::nearbyint(burst.count.Sample(random)));
            // A burst due at 0.32 in a span ending at 0.35 spawns particles already 0.03 s old.
            for (int i = 0; i < count; ++i) Spawn(modules, pose, to - at, random);
        }
    }
}

void ParticleSimulation::EmitOverDistance(const ParticleModules& modules, const EmitterPose& pose,
                                          RandomSource& random) {
    float rate = modules.emission.rateOverDistance;
    if (!modules.emission.enabled || rate <= 0 || !hasLastPosition) return;
    distanceCarry += Distance(lastPosition, pose.position) * rate;
    int count = static_cast<int>(std::floor(distanceCarry + kCountSlack));
    distanceCarry -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Spaces the particles evenly over the move, the last at the new position. At 2 per metre,
        // a move of 1.75 m gives 3.5: three particles at one third, two thirds and the end, with
        // 0.5 carried.
        float along = static_cast<float>(i + 1) / static_cast<float>(count);
        Spawn(modules, pose, 0, random, lastPosition + (pose.position - lastPosition) * along);
    }
}

void ParticleSimulation::Spawn(const ParticleModules& modules, const EmitterPose& pose, float age,
                               RandomSource& random) {
    Spawn(modules, pose, age, random, pose.position);
}

void ParticleSimulation::Spawn(const ParticleModules& modules, const EmitterPose& pose, float age, RandomSource& random,
                               Vec3 from) {
    const ParticleMain& main = modules.main;
    // Checked before anything is drawn, so a full system takes no values from the generator here.
    if (static_cast<int>(particles.size()) >= main.maxParticles) return;
    ShapeSample start = SampleShape(modules.shape, random);
    Particle particle;
    particle.lifetime = main.startLifetime.Sample(random);
    float speed = main.startSpeed.Sample(random);
    particle.startSize = main.startSize.Sample(random);
    particle.startColor = main.startColor.Sample(random);
    particle.rotation = main.startRotation.Sample(random);
    particle.rotationSpeed = main.rotationSpeed.Sample(random);
    // Skips a particle that would already have died, and with age 0 any whose lifetime is zero or
    // negative. The test follows the draws, so a skipped particle uses up its random values like a
    // kept one.
    if (particle.lifetime <= age) return;
    Vec3 world = from + pose.rotation * start.position;
    // Local positions are stored relative to the current pose even when `from` lies elsewhere, so
    // `ToWorld` brings the particle back to `world`.
    particle.position = IsLocal(modules) ? Inverse(pose.rotation) * (world - pose.position) : world;
    particle.velocity = (IsLocal(modules) ? start.direction : pose.rotation * start.direction) * speed;
    // The head start for time already lived: speed 5 and age 0.1 put it 0.5 m along its path.
    // Without it, particles of different ages from one step would bunch at the emitter.
    particle.position += particle.velocity * age;
    particle.age = age;
    particles.push_back(particle);
}

}  // namespace Engine
