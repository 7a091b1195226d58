/*
 * Runs rigid bodies under gravity, contacts, forces and moves made by code, and checks the
 * resulting poses, velocities and contact reports. Tests build a scene through the fixture, step
 * it, and compare with values worked out from simple mechanics. Tolerances allow for the solver,
 * except in the last test, which runs one scene twice in separate worlds and demands identical
 * floats.
 */
#include "PhysicsFixture.h"

namespace Engine::Testing {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, BallFallsAndRestsOnBoxWithOneEnterAndAnUpwardNormal) {
    Floor();
    Rigidbody& ball = Ball("Ball", {0, 3, 0});
    auto& log = ball.Owner().Add<ContactLog>();
    Frames(40);
    EXPECT_LT(ball.GetTransform().Position().y, 2.0f) << "gravity pulls the ball and the pose is written back";
    Frames(160);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_LT(Length(ball.Velocity()), 0.05f);
    // Exactly one enter shows that the contact is not lost and found again while the ball settles;
    // the steps that follow report stays.
    EXPECT_EQ(log.Count("collision-enter:Floor"), 1);
    EXPECT_GT(log.Count("collision-stay:Floor"), 10);
    ASSERT_FALSE(log.lastCollision.contacts.empty());
    EXPECT_GT(log.lastCollision.contacts[0].normal.y, 0.9f) << "normals point from the floor toward the ball";
    EXPECT_GT(log.lastCollision.relativeVelocity.y, 2.0f) << "the floor approaches the falling ball";
    // The floor has only a collider, so there is no body on the other side to report.
    EXPECT_EQ(log.lastCollision.rigidbody, nullptr);
    EXPECT_GT(log.lastCollision.impulse.y, 0.0f) << "the floor pushes the ball up";
}

TEST_F(RigidbodyTest, BouncinessOfEitherColliderMakesTheBallBounce) {
    struct Case {
        float ball, floor;
        bool bounces;
    };
    // A bounce of 0.8 on either side must be enough. The ball lands at about 7 m/s and leaves at
    // 5.6, which lifts its centre to about 2.1. Averaging the two values would reach only about
    // 0.9, below the limit of 1.2 used here.
    for (Case c : {Case{0, 0, false}, Case{0.8f, 0, true}, Case{0, 0.8f, true}}) {
        BoxCollider& floor = Floor();
        floor.SetMaterial({0.6f, c.floor});
        Rigidbody& ball = Ball("Ball", {0, 3, 0});
        ball.Owner().Get<SphereCollider>()->SetMaterial({0.6f, c.ball});
        Frames(45);  // past the first impact at about 0.7 s
        float highest = 0;
        // The step sits in the loop's increment, so the height is read before each step.
        for (int i = 0; i < 40; ++i, Frames(1)) highest = std::max(highest, ball.GetTransform().Position().y);
        EXPECT_EQ(highest > 1.2f, c.bounces) << c.ball << " on " << c.floor << " reached " << highest;
        // Destroyed at once, ball and floor both, so that the next row does not start with two of
        // them in the same place.
        DestroyImmediate(ball.Owner());
        DestroyImmediate(floor.Owner());
    }
}

TEST_F(RigidbodyTest, KinematicBodyMovedByTransformPushesBallAside) {
    Floor();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    Object& pusher = Make("Pusher", {-2, 0.5f, 0});
    pusher.Add<BoxCollider>(Vec3{1, 1, 1});
    pusher.Add<Rigidbody>().isKinematic = true;
    for (int i = 0; i < 50; ++i) {
        // 50 moves of 0.05 carry the pusher from x = -2 to 0.5, at 2.5 m/s. Its front face ends at
        // x = 1.
        pusher.transform.SetPosition(pusher.transform.Position() + Vec3{0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(pusher.transform.Position().x, 0.5f, 1e-4f) << "the kinematic body is not pushed back";
    EXPECT_GT(ball.GetTransform().Position().x, 0.9f);

    Rigidbody& mover = *pusher.Get<Rigidbody>();
    mover.MovePosition({0.5f, 0.5f, 3});
    Frames(1);
    EXPECT_EQ(pusher.transform.Position(), Vec3(0.5f, 0.5f, 3)) << "MovePosition reaches the pose in one step";
    // 3 m in one step of 0.02 s is 150 m/s.
    EXPECT_NEAR(mover.Velocity().z, 3 / Time::kFixedDeltaTime, 0.5f) << "and moves at the speed that takes";
}

TEST_F(RigidbodyTest, ForceModesAndFrozenAxes) {
    PhysicsWorld::Current()->SetGravity({0, 0, 0});
    Rigidbody& heavy = Ball("Heavy", {0, 0, 0});
    heavy.mass = 4;
    Frames(1);
    heavy.AddForce({8, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(heavy.Velocity().x, 2, 1e-4f) << "an impulse acts at once, over the mass";
    heavy.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    // The change adds 1 whatever the mass of 4, where an impulse of 1 would have added 0.25.
    EXPECT_NEAR(heavy.Velocity().x, 3, 1e-4f);
    heavy.AddForce({0, 0, 50}, ForceMode::Acceleration);
    Frames(1);
    // 50 m/s² over 0.02 s gives 1 m/s.
    EXPECT_NEAR(heavy.Velocity().z, 1, 1e-3f) << "an acceleration acts over one step";

    Rigidbody& rail = Ball("Rail", {5, 0, 0});
    rail.constraints = Constraints::FreezePositionY | Constraints::FreezeRotation;
    Frames(1);
    // The push is applied 0.5 above the centre, so it would spin a free ball and lift it. With
    // rotation and y frozen, only the movement along z may remain.
    rail.AddForceAtPosition({0, 10, 10}, {5, 0.5f, 0}, ForceMode::Impulse);
    Frames(5);
    EXPECT_NEAR(rail.GetTransform().Position().y, 0, 1e-5f);
    EXPECT_GT(rail.GetTransform().Position().z, 0.1f);
    EXPECT_LT(Length(rail.AngularVelocity()), 1e-5f);
}

TEST_F(RigidbodyTest, ExplosionPushesNearBodiesAwayAndSkipsFarOnes) {
    PhysicsWorld::Current()->SetGravity({0, 0, 0});
    Rigidbody& near = Ball("Near", {2, 0, 0});
    Rigidbody& far = Ball("Far", {20, 0, 0});
    Frames(1);
    near.AddExplosionForce(100, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    far.AddExplosionForce(100, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    // Measured to the ball's surface, 1.5 m from the centre: 100 × (1 − 1.5 / 5) along +x.
    EXPECT_NEAR(near.Velocity().x, 70, 0.5f);
    // Its surface is 19.5 m away, outside the radius of 5, so the velocity must stay exactly zero.
    EXPECT_EQ(far.Velocity(), Vec3(0));
}

TEST_F(RigidbodyTest, ChildCollidersFormOneCompoundReportedToTheBodyObject) {
    Floor();
    Object& cart = Make("Cart", {0, 2, 0});
    Rigidbody& body = cart.Add<Rigidbody>();
    auto& log = cart.Add<ContactLog>();
    // The cart has no collider of its own; the two child wheels give the body its shape.
    Object& wheel = CurrentScene().CreateObject("Wheel", &cart);
    wheel.transform.SetLocalPosition({1, 0, 0});
    wheel.Add<SphereCollider>(0.5f);
    Object& other = CurrentScene().CreateObject("OtherWheel", &cart);
    other.transform.SetLocalPosition({-1, 0, 0});
    other.Add<SphereCollider>(0.5f);
    Frames(150);
    EXPECT_NEAR(cart.transform.Position().y, 0.5f, 0.05f) << "both wheels rest on the floor";
    EXPECT_EQ(wheel.Get<SphereCollider>()->AttachedRigidbody(), &body);
    EXPECT_GE(log.Count("collision-enter:Floor"), 1) << "the body's object hears its children's contacts";
    // The wheels are equal and sit at x = 1 and -1, so their offsets cancel.
    EXPECT_NEAR(body.CenterOfMass().x, 0, 1e-4f);
}

TEST(RigidbodyRun, SameInputsGiveTheSameRun) {
    // The runtime and world are local to the lambda, so the second run starts from nothing the
    // first one left behind.
    auto run = [] {
        Runtime runtime;
        PhysicsWorld world;
        Scene& scene = Scenes::Active();
        scene.CreateObject("Floor").Add<BoxCollider>(Vec3{20, 1, 20});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            Object& box = scene.CreateObject("Box");
            // Uneven offsets and tilts make the boxes knock into each other as they fall, so many
            // contacts have to be solved in the same order for the runs to agree.
            box.transform.SetPosition({0.3f * float(i % 2), 1.2f + 1.1f * float(i), 0.2f * float(i % 3)});
            box.transform.SetEulerAngles({10.0f * float(i), 7.0f * float(i), 0});
            box.Add<BoxCollider>(Vec3{1, 1, 1});
            bodies.push_back(&box.Add<Rigidbody>());
        }
        for (int i = 0; i < 120; ++i) runtime.Step(Time::kFixedDeltaTime);
        // Poses are copied out as floats because the bodies end with the runtime when the lambda
        // returns.
        std::vector<float> pose;
        for (Rigidbody* body : bodies)
            for (float v : {body->Position().x, body->Position().y, body->Position().z, body->Rotation().w})
                pose.push_back(v);
        return pose;
    };
    std::vector<float> first = run();
    EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace Engine::Testing
