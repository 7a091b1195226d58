/*
 * Walks a character against floors, walls, ledges and ramps and checks where it ends up and what
 * it reports touching. Each step is one Move() followed by one frame, so the distance attempted is
 * the step times the frames: 40 frames of 0.1 m try for 4 m. Expected stopping places are the
 * obstacle's face less the radius and the skin width. Tests that loop over cases destroy their
 * objects after each pass, or leftovers would stand in the way of the next.
 */
#include "PhysicsFixture.h"

namespace Engine::Testing {
namespace {

/// Per frame: a walk of 0.1 m and a fall of 0.1 m, as gravity would give.
constexpr float kFall = -0.1f;

class CharacterControllerTest : public PhysicsFixture {
protected:
    CharacterController& Hero(Vec3 feet) {
        Object& hero = Make("Hero", feet);
        auto& controller = hero.Add<CharacterController>();
        controller.height = 2;
        controller.radius = 0.5f;
        // Half the height up, so the bottom of the shape is at the object's origin (1 - 2 / 2 = 0)
        // and the object's position can be read as the feet.
        controller.center = {0, 1, 0};
        return controller;
    }
    Vec3 Walk(CharacterController& controller, Vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller.Move(step);
            Frames(1);
        }
        return controller.GetTransform().Position();
    }
    /// A static ramp rising toward +x from (2, 0, 0) at `degrees`.
    void Ramp(float degrees) {
        float angle = degrees * kDegToRad;
        Vec3 normal{-std::sin(angle), std::cos(angle), 0};
        Vec3 along{std::cos(angle), std::sin(angle), 0};
        constexpr float kLength = 8, kThickness = 0.2f;
        // Half the length along the slope and half the thickness down the normal: this puts the
        // top surface, not the box's middle, through (2, 0, 0).
        Object& ramp = Make("Ramp", Vec3{2, 0, 0} + along * (kLength / 2) - normal * (kThickness / 2));
        ramp.transform.SetRotation(FromToRotation(kUp, normal));
        ramp.Add<BoxCollider>(Vec3{kLength, kThickness, 6});
    }
};

TEST_F(CharacterControllerTest, StandsGroundedOnABoxOrMeshFloorAboveItsSkin) {
    for (bool mesh : {false, true}) {
        Object* floor = &Floor().Owner();
        if (mesh) {
            // The box floor has to go first, or the hero could stand on it and the mesh would not
            // be tested.
            DestroyImmediate(*floor);
            auto ground = std::make_shared<CollisionMesh>();
            ground->positions = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
            // Both triangles are wound so that the cross product of their edges, (b - a) x (c -
            // a), points up.
            ground->indices = {0, 1, 2, 0, 2, 3};
            floor = &Make("Floor", {0, 0, 0});
            floor->Add<MeshCollider>(ground);
        }
        CharacterController& hero = Hero({0, 0.5f, 0});
        EXPECT_FALSE(hero.IsGrounded());
        // Ten frames try for a fall of 1 m from a height of 0.5, so the last ones press against
        // the floor and keep the contact fresh.
        Vec3 feet = Walk(hero, {0, kFall, 0}, 10);
        EXPECT_TRUE(hero.IsGrounded()) << mesh;
        EXPECT_TRUE(Has(hero.Flags(), CollisionFlags::Below));
        EXPECT_NEAR(feet.y, hero.skinWidth, 0.01f) << mesh;
        feet = Walk(hero, {0.1f, kFall, 0}, 10);
        EXPECT_NEAR(feet.x, 1, 1e-3f) << "walking on the floor is not slowed: " << mesh;
        // Velocity is in metres per second: the 0.1 m step divided by the fixed time step.
        EXPECT_NEAR(hero.Velocity().x, 0.1f / Time::kFixedDeltaTime, 0.01f);
        EXPECT_TRUE(hero.IsGrounded()) << mesh;
        DestroyImmediate(hero.Owner());
        DestroyImmediate(*floor);
    }
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    Floor();
    Box("Wall", {2, 2, 0}, {1, 4, 40});
    CharacterController& hero = Hero({0, 0.1f, 0});
    Vec3 feet = Walk(hero, {0.1f, kFall, 0.1f}, 40);
    // Unhindered, x would reach 4. The wall's face is at 2 - 0.5 = 1.5, and the radius and skin
    // come off that.
    EXPECT_NEAR(feet.x, 1.5f - 0.5f - hero.skinWidth, 0.02f) << "held off by the wall";
    EXPECT_NEAR(feet.z, 4.0f, 0.05f) << "the motion along the wall is kept";
    EXPECT_TRUE(Has(hero.Flags(), CollisionFlags::Sides));
    EXPECT_TRUE(hero.IsGrounded());
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToStepOffset) {
    struct Case {
        float ledge;
        bool climbs;
    };
    // stepOffset keeps its default here, so these rows hold only while that default lies between
    // the 0.29 and 0.6 ledges.
    for (Case c : {Case{0.2f, true}, Case{0.29f, true}, Case{0.6f, false}}) {
        Floor();
        // Centred at half its height, the ledge has its top at y = c.ledge; it spans x = 2 to 6,
        // so a walk of 4 m ends on top of it.
        Object& step = Box("Step", {4, c.ledge / 2, 0}, {4, c.ledge, 6}).Owner();
        CharacterController& hero = Hero({0, 0.1f, 0});
        Vec3 feet = Walk(hero, {0.1f, kFall, 0}, 40);
        if (c.climbs) {
            EXPECT_GT(feet.x, 3.5f) << c.ledge;
            EXPECT_NEAR(feet.y, c.ledge + hero.skinWidth, 0.02f) << c.ledge;
            EXPECT_TRUE(hero.IsGrounded()) << c.ledge;
        } else {
            EXPECT_NEAR(feet.x, 2 - 0.5f - hero.skinWidth, 0.02f) << c.ledge;
            EXPECT_LT(feet.y, 0.1f) << c.ledge;
        }
        DestroyImmediate(step);
        DestroyImmediate(hero.Owner());
        DestroyImmediate(*Scenes::Active().Find("Floor"));
    }
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesAndStopsAtSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{20, true}, Case{40, true}, Case{60, false}, Case{75, false}}) {
        Floor();
        Ramp(c.degrees);
        CharacterController& hero = Hero({0, 0.1f, 0});
        hero.slopeLimit = 45;
        // Fifty frames try for 5 m, about 3 m of it past the ramp's foot at x = 2. At 20 degrees
        // that gives 3 * tan(20) = 1.09, just over the 1.0 asked for.
        Vec3 feet = Walk(hero, {0.1f, kFall, 0}, 50);
        if (c.climbs)
            EXPECT_GT(feet.y, 1.0f) << c.degrees;
        else
            EXPECT_LT(feet.y, hero.stepOffset + 0.05f) << c.degrees;
        Walk(hero, {0.1f, kFall, 0}, 20);
        // Only the steep rows are held tightly, to 0.05 m; the 3 m for the others leaves room to
        // go on climbing.
        EXPECT_NEAR(hero.GetTransform().Position().y, feet.y, c.climbs ? 3.0f : 0.05f)
            << "no creeping up a steep slope: " << c.degrees;
        DestroyImmediate(*Scenes::Active().Find("Ramp"));
        DestroyImmediate(hero.Owner());
        DestroyImmediate(*Scenes::Active().Find("Floor"));
    }
}

TEST_F(CharacterControllerTest, PositionWritesTeleportAndBlockingKeepsWorking) {
    Floor();
    Box("Wall", {22, 2, 0}, {1, 4, 10});
    CharacterController& hero = Hero({0, 0.1f, 0});
    Walk(hero, {0, kFall, 0}, 3);
    hero.GetTransform().SetPosition({20, 0.1f, 0});
    // Two metres from x = 20 would end at 22, but the wall's face at 21.5 stops the hero before
    // that.
    Vec3 feet = Walk(hero, {0.1f, kFall, 0}, 20);
    EXPECT_NEAR(feet.x, 21.5f - 0.5f - hero.skinWidth, 0.02f) << "moves on from the new place into the wall";

    hero.GetTransform().SetPosition({22, 0.1f, 0});
    // The step has no sideways part, so leaving the wall's box can only come from being pushed
    // out.
    feet = Walk(hero, {0, kFall, 0}, 2);
    EXPECT_FALSE(Bounds::FromMinMax({21.5f, 0, -5}, {22.5f, 4, 5}).Contains(feet))
        << "placed inside the wall, it is pushed out";
}

}  // namespace
}  // namespace Engine::Testing
