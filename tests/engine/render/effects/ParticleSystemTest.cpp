/*
 * Steps a Runtime in frames of 0.05 s and checks how many particles live, where they are, what
 * geometry is built and which messages and sub-emitters follow. A test makes a hidden system,
 * changes its settings, shows it and then runs frames. The collision tests put a computed floor in
 * place of the physics world through a global override, and take it away again before the floor
 * leaves scope. The Runtime has to exist first, because the helpers create their objects in the
 * active scene.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// At the 20 particles a second set by MakeSystem, one frame emits one particle, so ten frames give
// ten particles.
constexpr float kFrame = 0.05f;

// Can sit on either side of a collision, on the emitter or on the object hit. It stores the other
// object's address, so entries mean something only while that object lives.
class Hits : public Component, public ParticleCollisionHandler {
public:
    struct Seen {
        Object* other;
        int particles;
    };
    std::vector<Seen> seen;
    void OnParticleCollision(const ParticleCollision& collision) override {
        seen.push_back({&collision.other, collision.particles});
    }
};

/// A floor at y = 0 belonging to one object.
class Floor : public ParticleCollisionWorld {
public:
    Object* object = nullptr;
    bool SphereCast(Vec3 origin, Vec3 direction, float distance, float radius, uint32_t /*mask*/, bool /*hitTriggers*/,
                    ParticleHit& hit) const override {
        // Level and rising casts miss, which also keeps the division below away from zero.
        if (direction.y >= 0) return false;
        // Distance until the sphere touches the plane, which is when its centre is one radius
        // above it. From y = 1 straight down with radius 0.05 that is 0.95, and a negative result
        // means the cast began past that point.
        float along = (origin.y - radius) / -direction.y;
        if (along < 0 || along > distance) return false;
        // The reported point is the sphere's centre at contact (y = 0.05 in that example), not the
        // spot on the floor.
        hit = {origin + direction * along, kUp, along, object};
        return true;
    }
};

/// On an inactive object, so that the settings are in place before it plays; `Show` starts it.
ParticleSystem& MakeSystem(const char* name, Object* parent = nullptr) {
    Object& object = Scenes::Active().CreateObject(name, parent);
    object.SetActive(false);
    auto& system = object.Add<ParticleSystem>();
    // Far longer than the runs here, so particles die only where a test shortens this or a
    // collision takes their lifetime.
    system.main.startLifetime = 10;
    system.main.startSpeed = 0;
    system.emission.rateOverTime = 20;
    return system;
}

ParticleSystem& Show(ParticleSystem& system) {
    system.Owner().SetActive(true);
    return system;
}

void Frames(Runtime& runtime, int count) {
    for (int i = 0; i < count; ++i) runtime.Step(kFrame);
}

TEST(ParticleSystem, SimulatesUndrawnAndBuildsBillboardsOnlyWhenDrawn) {
    Runtime runtime;
    ParticleSystem& system = MakeSystem("Sparks");
    system.main.startSize = 0.5f;
    Show(system);
    Frames(runtime, 10);
    // Ten frames at one particle each. The zero builds checked next show that simulating alone
    // makes no mesh.
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_EQ(system.GeometryBuilds(), 0u);

    ViewInfo view;
    view.position = {0, 0, -10};
    view.forward = kForward;
    std::vector<DrawItem> items;
    system.CollectDrawItems(view, items);
    ASSERT_EQ(items.size(), 1u);
    const MeshData& mesh = items[0].mesh->Data();
    // Four vertices and two triangles for each of the ten particles.
    EXPECT_EQ(mesh.VertexCount(), 40u);
    EXPECT_EQ(mesh.TriangleCount(), 20u);
    EXPECT_EQ(system.GeometryBuilds(), 1u);
    // Each quad is a square of the start size facing the camera.
    EXPECT_NEAR(Distance(mesh.positions[0], mesh.positions[1]), 0.5f, 1e-5f);
    // Vertices 0 and 2 are opposite corners, so they lie a diagonal apart: 0.5 * 1.414 = 0.707.
    EXPECT_NEAR(Distance(mesh.positions[0], mesh.positions[2]), 0.5f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(mesh.positions[0].z, mesh.positions[2].z, 1e-5f);
    Vec3 facing = Cross(mesh.positions[1] - mesh.positions[0], mesh.positions[2] - mesh.positions[0]);
    EXPECT_LT(Dot(facing, view.forward), 0) << "clockwise as the camera sees it";
}

TEST(ParticleSystem, RunsRepeatWithTheGameSeedDrawnOrNot) {
    // Plays one second in a fresh Runtime and returns the positions as a flat list. The
    // comparisons below are exact, so one extra random draw in either run would show.
    auto run = [](uint64_t seed, bool drawn = false) {
        Runtime runtime(Runtime::Settings{seed});
        ParticleSystem& system = MakeSystem("Smoke");
        system.main.startSpeed = {1, 3};
        system.shape.type = ParticleShape::Type::Sphere;
        Show(system);
        std::vector<DrawItem> items;
        for (int i = 0; i < 20; ++i) {
            runtime.Step(kFrame);
            // Drawing between steps must leave the simulation and its random sequence as they
            // were.
            if (drawn) system.CollectDrawItems({{0, 0, -10}, kForward}, items);
        }
        std::vector<float> out;
        for (const Particle& particle : system.Particles())
            out.insert(out.end(), {particle.position.x, particle.position.y, particle.position.z});
        return out;
    };
    auto first = run(5);
    // Without this check two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, run(5));
    EXPECT_EQ(first, run(5, true));
    EXPECT_NE(first, run(6));
}

TEST(ParticleSystem, StopActionsApplyWhenTheLastParticleDies) {
    struct Case {
        ParticleMain::StopAction action;
        bool activeAfter;
        bool destroyedAfter;
    };
    for (Case c :
         {Case{ParticleMain::StopAction::None, true, false}, Case{ParticleMain::StopAction::Disable, false, false},
          Case{ParticleMain::StopAction::Destroy, true, true}}) {
        Runtime runtime;
        ParticleSystem& system = MakeSystem("Blast");
        system.main.looping = false;
        system.main.duration = 0.2f;
        system.main.startLifetime = 0.3f;
        system.emission.rateOverTime = 0;
        system.emission.bursts = {{0, 5}};
        system.main.stopAction = c.action;
        // The reference turns false once the object is gone, while `system` itself would dangle.
        Ref<Object> object(system.Owner());
        Show(system);
        // At 0.2 s the emission time is over, but the burst's particles live for 0.3 s, so no stop
        // action may have run yet.
        Frames(runtime, 4);
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_FALSE(object->IsDestroyed());
        // Now at 0.5 s, past the death of the last particle.
        Frames(runtime, 6);
        EXPECT_EQ(static_cast<bool>(object), !c.destroyedAfter);
        // In the Destroy case there is no object left to ask, so that row's activeAfter goes
        // unread.
        if (object) {
            EXPECT_EQ(object->ActiveSelf(), c.activeAfter);
        }
    }
}

TEST(ParticleSystem, PlayAndStopReachChildrenAndHidingClears) {
    Runtime runtime;
    ParticleSystem& parent = MakeSystem("Gun");
    parent.main.playOnAwake = false;
    ParticleSystem& flash = MakeSystem("Flash", &parent.Owner());
    flash.main.playOnAwake = false;
    // The child is switched on while its parent is still hidden, so it comes alive with the parent
    // on the next line.
    Show(flash);
    Show(parent);
    EXPECT_FALSE(flash.IsPlaying());
    parent.Play();
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(flash.IsPlaying());
    Frames(runtime, 4);
    EXPECT_GT(flash.ParticleCount(), 0);
    // Stops the children too and removes the particles already flying.
    parent.Stop(true, true);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(flash.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());

    // With false the call stays with this system, and the child remains stopped.
    parent.Play(false);
    EXPECT_FALSE(flash.IsPlaying());
    Frames(runtime, 4);
    ASSERT_GT(parent.ParticleCount(), 0);
    parent.Owner().SetActive(false);
    EXPECT_EQ(parent.ParticleCount(), 0);
}

TEST(ParticleSystem, SendsOneMessagePerHitObjectToBothSides) {
    Runtime runtime;
    Object& ground = Scenes::Active().CreateObject("Ground");
    auto& groundHits = ground.Add<Hits>();
    Floor floor;
    floor.object = &ground;
    ParticleCollisionWorld::Override(&floor);

    ParticleSystem& turret = MakeSystem("Turret");
    turret.Owner().transform.SetPosition({0, 1, 0});
    auto& turretHits = turret.Owner().Add<Hits>();
    Show(turret);
    // Set after showing but before the first frame, so the three emitted particles are the whole
    // count.
    turret.emission.rateOverTime = 0;
    turret.main.gravityModifier = 1;
    // With no shape and no start speed the three particles fall together and touch the floor in
    // the same frame, which gives one message with a count of 3 rather than three messages.
    turret.shape.enabled = false;
    turret.collision.enabled = true;
    // A full loss kills a particle on its first touch, so it can't bounce and report again.
    turret.collision.lifetimeLoss = 1;
    turret.collision.sendCollisionMessages = true;
    turret.Emit(3);
    Frames(runtime, 20);
    ParticleCollisionWorld::Override(nullptr);

    EXPECT_EQ(turret.ParticleCount(), 0);
    ASSERT_EQ(groundHits.seen.size(), 1u);
    EXPECT_EQ(groundHits.seen[0].other, &turret.Owner());
    EXPECT_EQ(groundHits.seen[0].particles, 3);
    ASSERT_EQ(turretHits.seen.size(), 1u);
    EXPECT_EQ(turretHits.seen[0].other, &ground);
}

TEST(ParticleSystem, SubEmittersStartWhereParticlesDieOrHit) {
    Runtime runtime;
    // Its object stays null here: a hit that belongs to no object must still start the
    // sub-emitter.
    Floor floor;
    ParticleCollisionWorld::Override(&floor);
    ParticleSystem& sparks = MakeSystem("Sparks");
    // Playing by itself this system would add its own 20 particles a second and spoil the counts.
    sparks.main.playOnAwake = false;
    sparks.main.simulationSpace = ParticleMain::Space::World;
    sparks.shape.enabled = false;
    ParticleSystem& embers = MakeSystem("Embers");
    embers.main.playOnAwake = false;
    // In world space the embers appear where the shot died, at x = 2, although their own object
    // stands at the origin.
    embers.main.simulationSpace = ParticleMain::Space::World;
    embers.shape.enabled = false;
    ParticleSystem& shots = MakeSystem("Shots");
    shots.Owner().transform.SetPosition({2, 1, 0});
    shots.emission.rateOverTime = 0;
    // Four frames of life, too short to fall from y = 1 to the floor, so the first shot ends by
    // age and sets off only the Death entry.
    shots.main.startLifetime = 0.2f;
    shots.main.gravityModifier = 1;
    shots.shape.enabled = false;
    shots.collision.enabled = true;
    shots.subEmitters = {{Ref<ParticleSystem>(sparks), ParticleSubEmitter::Trigger::Collision, 3},
                         {Ref<ParticleSystem>(embers), ParticleSubEmitter::Trigger::Death, 2}};
    Show(sparks);
    Show(embers);
    Show(shots);

    shots.Emit(1);
    Frames(runtime, 5);
    // Cleared ahead of the ASSERT lines, because a failed ASSERT leaves the function at once and
    // the override would keep pointing to a local.
    ParticleCollisionWorld::Override(nullptr);
    EXPECT_EQ(sparks.ParticleCount(), 0) << "nothing hit in the first 0.2 s";
    ASSERT_EQ(embers.ParticleCount(), 2);
    EXPECT_NEAR(embers.Particles()[0].position.x, 2, 1e-4f);
    EXPECT_LT(embers.Particles()[0].position.y, 1) << "where it fell to";

    ParticleCollisionWorld::Override(&floor);
    // Long enough to reach the floor. The shot survives its hit and may touch again, hence at
    // least three sparks rather than exactly three.
    shots.main.startLifetime = 5;
    shots.Emit(1);
    Frames(runtime, 20);
    ParticleCollisionWorld::Override(nullptr);
    ASSERT_GE(sparks.ParticleCount(), 3);
    EXPECT_NEAR(sparks.Particles()[0].position.y, 0.05f, 0.01f) << "at the sphere's centre where it touched";
}

}  // namespace
}  // namespace Engine
