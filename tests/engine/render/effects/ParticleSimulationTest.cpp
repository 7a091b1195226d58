/*
 * Steps ParticleSimulation by hand, without scene, physics or drawing, and counts or locates the
 * particles. Still() gives settings under which nothing is emitted or moves, and each test
 * switches on just what it needs. Emitter holds what a simulation needs from outside: the random
 * source, the pose and the list of contacts. Its Steps() counts how often Step() reports a finish.
 * Floor stands in for the collision world, so hits can be worked out on paper.
 */
#include "engine/render/effects/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

/// A floor at y = 0 that reports hits on one object.
class Floor : public ParticleCollisionWorld {
public:
    Object* object = nullptr;
    // Mutable because SphereCast() is const but still has to count its calls.
    mutable int casts = 0;

    bool SphereCast(Vec3 origin, Vec3 direction, float distance, float radius, uint32_t /*mask*/, bool /*hitTriggers*/,
                    ParticleHit& hit) const override {
        ++casts;
        // A level or rising path cannot reach the floor, and leaving here also keeps the division
        // below from dividing by zero.
        if (direction.y >= 0) return false;
        // The distance to travel until the sphere touches, for a direction of length 1: from y = 2
        // with radius 0.1, straight down, it is 1.9. It is negative when the sphere already
        // reaches into the floor, which counts as no hit.
        float along = (origin.y - radius) / -direction.y;
        if (along < 0 || along > distance) return false;
        // The first value is the sphere's centre at the touch, one radius above the floor, not the
        // point on the floor.
        hit = {origin + direction * along, kUp, along, object};
        return true;
    }
};

// The lifetime of 100 s outlasts every test that keeps it, so a count shows what was emitted. One
// cycle lasts 1 s.
ParticleModules Still() {
    ParticleModules modules;
    modules.main.startLifetime = 100;
    modules.main.startSpeed = 0;
    modules.main.duration = 1;
    modules.emission.rateOverTime = 0;
    modules.shape.enabled = false;
    return modules;
}

struct Emitter {
    ParticleSimulation simulation;
    // A fixed seed makes each run repeatable.
    RandomSource random{7};
    EmitterPose pose;
    // Step() adds to this list without clearing it, so entry 0 is the first hit of the whole run.
    std::vector<ParticleContact> contacts;
    int finishes = 0;

    void Play(const ParticleModules& modules) { simulation.Play(modules, random); }
    void Steps(const ParticleModules& modules, int count, float deltaTime,
               const ParticleCollisionWorld* world = nullptr) {
        for (int i = 0; i < count; ++i)
            if (simulation.Step(modules, deltaTime, pose, random, world, contacts)) ++finishes;
    }
    size_t Count() const { return simulation.Particles().size(); }
};

struct EmissionCase {
    const char* name;
    float rate;
    // Values are given in the order time, count, repeats, interval and probability. 0 repeats
    // means no limit within the cycle.
    std::vector<ParticleBurst> bursts;
    bool looping;
    float seconds;
    size_t expected;
};

TEST(ParticleSimulation, EmitsByRateAndBurstsOverCycles) {
    // With cycles of 1 s, a burst at 0 fires at 0, 1 and 2 s within 2.5 s: 3 * 5 = 15. Three
    // repeats from 0.5 s give 3 * 2 = 6. Endless repeats every 0.25 s fire at 0, 0.25, 0.5 and
    // 0.75, so 4. Rate 10 over the single cycle plus a burst of 4 makes 14, though the run lasts 3
    // s.
    const EmissionCase cases[] = {
        {"rate", 10, {}, true, 2.5f, 25},
        {"one burst a cycle", 0, {{0, 5}}, true, 2.5f, 15},
        {"repeated burst", 0, {{0.5f, 2, 3, 0.1f}}, true, 1, 6},
        {"endless repeats stop at the cycle end", 0, {{0, 1, 0, 0.25f}}, false, 3, 4},
        {"burst never fires at probability 0", 0, {{0, 10, 1, 0.01f, 0}}, true, 1, 0},
        {"rate and burst, not looping", 10, {{0.2f, 4}}, false, 3, 14},
    };
    for (const EmissionCase& c : cases) {
        ParticleModules modules = Still();
        modules.emission.rateOverTime = c.rate;
        modules.emission.bursts = c.bursts;
        modules.main.looping = c.looping;
        Emitter run;
        run.Play(modules);
        // Rounded, because the division can land just under a whole number and a plain cast would
        // then lose a step.
        run.Steps(modules, static_cast<int>(std::lround(c.seconds / 0.05f)), 0.05f);
        EXPECT_EQ(run.Count(), c.expected) << c.name;
    }
}

TEST(ParticleSimulation, StartDelayHoldsEmissionBack) {
    ParticleModules modules = Still();
    modules.main.startDelay = 0.5f;
    modules.emission.bursts = {{0, 3}};
    Emitter run;
    run.Play(modules);
    // Nine steps reach 0.45 s, before the delay ends. Two more reach 0.55 s, and the burst at time
    // 0 counts from the end of the delay.
    run.Steps(modules, 9, 0.05f);
    EXPECT_EQ(run.Count(), 0u);
    run.Steps(modules, 2, 0.05f);
    EXPECT_EQ(run.Count(), 3u);
}

TEST(ParticleSimulation, ParticlesDieAtTheirLifetimeAndTheSystemFinishesOnce) {
    ParticleModules modules = Still();
    modules.main.looping = false;
    modules.main.startLifetime = 0.5f;
    modules.emission.bursts = {{0, 4}};
    Emitter run;
    run.Play(modules);
    run.Steps(modules, 1, 0.1f);
    ASSERT_EQ(run.Count(), 4u);
    EXPECT_TRUE(run.simulation.IsPlaying());
    // 0.4 s have passed, short of the lifetime of 0.5 s. The next two steps pass it, but the cycle
    // still has 0.4 s to run, so there is no finish yet.
    run.Steps(modules, 3, 0.1f);
    EXPECT_EQ(run.Count(), 4u);
    EXPECT_TRUE(run.simulation.IsAlive()) << "the cycle of 1 s is not over";
    run.Steps(modules, 2, 0.1f);
    EXPECT_EQ(run.Count(), 0u);
    EXPECT_EQ(run.finishes, 0) << "still emitting until the cycle ends";
    // The time reaches 1.6 s. The finish is reported once, although steps go on after it.
    run.Steps(modules, 10, 0.1f);
    EXPECT_FALSE(run.simulation.IsAlive());
    EXPECT_FALSE(run.simulation.IsPlaying());
    EXPECT_EQ(run.finishes, 1);
}

TEST(ParticleSimulation, StopPauseClearAndEmit) {
    ParticleModules modules = Still();
    modules.emission.rateOverTime = 20;
    Emitter run;
    run.Play(modules);
    run.Steps(modules, 10, 0.05f);
    ASSERT_EQ(run.Count(), 10u);

    run.simulation.Pause();
    run.Steps(modules, 10, 0.05f);
    EXPECT_EQ(run.Count(), 10u);
    run.simulation.Emit(modules, 3, run.pose, run.random);
    EXPECT_EQ(run.Count(), 10u) << "a paused system does not emit";
    // Play() on a paused system carries on where it was: the 10 particles stay, and 0.25 s at 20 a
    // second adds 5.
    run.Play(modules);
    run.Steps(modules, 5, 0.05f);
    EXPECT_EQ(run.Count(), 15u);

    run.simulation.Stop(false);
    run.Steps(modules, 5, 0.05f);
    EXPECT_EQ(run.Count(), 15u) << "stopping keeps what is out";
    EXPECT_TRUE(run.simulation.IsAlive());
    run.simulation.Emit(modules, 2, run.pose, run.random);
    EXPECT_EQ(run.Count(), 17u) << "Emit works on a stopped system";
    run.simulation.Stop(true);
    EXPECT_EQ(run.Count(), 0u);
    // The finish is reported by the next Step(), not by Stop() itself. The earlier stop gave none
    // because particles were still out.
    run.Steps(modules, 1, 0.05f);
    EXPECT_EQ(run.finishes, 1);
}

TEST(ParticleSimulation, CapsParticlesAtTheMaximum) {
    ParticleModules modules = Still();
    modules.main.maxParticles = 7;
    modules.emission.bursts = {{0, 50}};
    Emitter run;
    run.Play(modules);
    run.Steps(modules, 1, 0.1f);
    // The burst of 50 already filled the system to 7, so Emit() has no room and adds nothing.
    run.simulation.Emit(modules, 5, run.pose, run.random);
    EXPECT_EQ(run.Count(), 7u);
}

TEST(ParticleSimulation, SameSeedSameParticlesOtherSeedOthers) {
    ParticleModules modules;
    modules.main.startSpeed = {1, 4};
    modules.main.startSize = {0.2f, 1};
    modules.shape.type = ParticleShape::Type::Sphere;
    modules.emission.bursts = {{0.3f, {5, 9}}};
    // Each call starts a new emitter, so the seed is the only thing that differs between runs.
    // Speed, size, direction and burst count are all drawn from it.
    auto positions = [&](uint64_t seed) {
        Emitter run;
        run.random.Seed(seed);
        run.Play(modules);
        run.Steps(modules, 40, 0.02f);
        std::vector<float> out;
        for (const Particle& particle : run.simulation.Particles())
            out.insert(out.end(), {particle.position.x, particle.position.y, particle.position.z, particle.startSize});
        return out;
    };
    auto first = positions(3);
    EXPECT_GT(first.size(), 0u);
    EXPECT_EQ(first, positions(3));
    EXPECT_NE(first, positions(4));
}

TEST(ParticleSimulation, EmitsOverDistanceAlongTheMove) {
    ParticleModules modules = Still();
    modules.main.simulationSpace = ParticleMain::Space::World;
    modules.emission.rateOverDistance = 2;
    Emitter run;
    run.Play(modules);
    // This first step at the origin gives the distance a starting point. Each later move of 0.5 m
    // at 2 per metre emits one particle, 10 in all.
    run.Steps(modules, 1, 0.1f);
    for (int i = 1; i <= 10; ++i) {
        run.pose.position = {0.5f * static_cast<float>(i), 0, 0};
        run.Steps(modules, 1, 0.1f);
    }
    EXPECT_EQ(run.Count(), 10u);
    for (const Particle& particle : run.simulation.Particles()) {
        EXPECT_GT(particle.position.x, 0.1f);
        EXPECT_LE(particle.position.x, 5.0f + 1e-4f);
    }
}

TEST(ParticleSimulation, GravityPullsAndDragSlows) {
    ParticleModules modules = Still();
    modules.main.gravityModifier = 1;
    Emitter run;
    // Emit() works without Play(), so the system's own emission stays out of the test.
    run.simulation.Emit(modules, 1, run.pose, run.random);
    run.Steps(modules, 100, 0.01f);
    // After 1 s from rest the fall is half of 9.81, about 4.9 m. The tolerance covers the error of
    // steps of 0.01 s.
    EXPECT_NEAR(run.simulation.Particles()[0].position.y, -0.5f * 9.81f, 0.1f);

    ParticleModules dragged = Still();
    dragged.main.startSpeed = 10;
    dragged.velocityOverLifetime.enabled = true;
    dragged.velocityOverLifetime.drag = 1;
    Emitter slowed;
    slowed.simulation.Emit(dragged, 1, slowed.pose, slowed.random);
    slowed.Steps(dragged, 100, 0.01f);
    // Drag 1 for 1 s leaves e^-1 of the speed, about 3.68 of 10.
    EXPECT_NEAR(slowed.simulation.Particles()[0].velocity.z, 10 * std::exp(-1.0f), 0.01f);
}

TEST(ParticleSimulation, LocalParticlesFollowTheEmitterWorldOnesStay) {
    for (auto space : {ParticleMain::Space::Local, ParticleMain::Space::World}) {
        ParticleModules modules = Still();
        modules.main.simulationSpace = space;
        Emitter run;
        run.simulation.Emit(modules, 1, run.pose, run.random);
        run.pose.position = {3, 0, 0};
        run.Steps(modules, 1, 0.1f);
        Vec3 stored = run.simulation.Particles()[0].position;
        // A local particle keeps its stored position 0 and moves to x = 3 with the emitter. A
        // world particle is stored where it was emitted and stays at 0.
        Vec3 world = space == ParticleMain::Space::Local ? run.pose.ToWorld(stored) : stored;
        EXPECT_FLOAT_EQ(world.x, space == ParticleMain::Space::Local ? 3.0f : 0.0f);
    }
}

TEST(ParticleSimulation, CollidesBouncesAndLosesLifetime) {
    Floor floor;
    ParticleModules modules = Still();
    modules.main.simulationSpace = ParticleMain::Space::World;
    modules.main.gravityModifier = 1;
    modules.collision.enabled = true;
    modules.collision.radius = 0.1f;
    modules.collision.bounce = 0.5f;
    modules.collision.sendCollisionMessages = true;
    Emitter run;
    run.pose.position = {0, 2, 0};
    run.simulation.Emit(modules, 1, run.pose, run.random);
    float lowest = 10;
    float highestAfterBounce = 0;
    for (int i = 0; i < 200; ++i) {
        run.Steps(modules, 1, 0.01f, &floor);
        float y = run.simulation.Particles()[0].position.y;
        lowest = std::min(lowest, y);
        // Heights count only after the first contact, or the start at y = 2 would be the highest.
        if (!run.contacts.empty()) highestAfterBounce = std::max(highestAfterBounce, y);
    }
    EXPECT_GE(lowest, 0.1f - 1e-4f) << "the sphere never sinks into the floor";
    ASSERT_FALSE(run.contacts.empty());
    // The floor reported the centre at y = 0.1, so the contact point has been moved down by one
    // radius.
    EXPECT_NEAR(run.contacts[0].point.y, 0, 1e-5f);
    // A fall of 1.9 m ends at about 6.1 m/s. With half of that speed it climbs a quarter of the
    // way, about 0.48 m, to a centre height near 0.58.
    EXPECT_LT(run.contacts[0].velocity.y, -5) << "the velocity before the hit";
    EXPECT_GT(highestAfterBounce, 0.3f);
    EXPECT_LT(highestAfterBounce, 0.7f) << "half the speed back reaches about a quarter of the height";

    modules.collision.lifetimeLoss = 1;
    Emitter killed;
    killed.pose.position = {0, 1, 0};
    killed.simulation.Emit(modules, 3, killed.pose, killed.random);
    killed.Steps(modules, 100, 0.01f, &floor);
    EXPECT_EQ(killed.Count(), 0u);
    // All three fall from the same point and die on their first touch, each leaving one contact.
    EXPECT_EQ(killed.contacts.size(), 3u);

    modules.collision.enabled = false;
    int before = floor.casts;
    Emitter ignored;
    ignored.simulation.Emit(modules, 3, ignored.pose, ignored.random);
    // The floor is still passed in, so an unchanged count shows that the collision setting alone
    // stops the casts.
    ignored.Steps(modules, 10, 0.1f, &floor);
    EXPECT_EQ(floor.casts, before);
}

}  // namespace
}  // namespace Engine
