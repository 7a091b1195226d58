/*
 * Steps small scenes and checks where bodies come to rest, to pin down which colliders meet and
 * how runtime changes to them take effect. The first three tests share the fixture's runtime and
 * world, so the table-driven one must undo what a row changed before the next row runs. The last
 * test builds its own runtime, because the fixture would already have created a world.
 */
#include "PhysicsFixture.h"

namespace Engine::Testing {
namespace {

using CollisionRulesTest = PhysicsFixture;

constexpr int kBallLayer = 8;
constexpr int kFloorLayer = 9;

TEST_F(CollisionRulesTest, LayerMatrixExcludedLayersAndDetectCollisionsLetBallsThrough) {
    struct Case {
        const char* name;
        void (*setup)(PhysicsWorld&, Rigidbody&);
        bool restsOnFloor;
        // The default lets rows leave it out; only the row whose pair stays ignored expects true.
        bool matrixIgnores = false;
    };
    const Case cases[] = {
        {"touching layers", [](PhysicsWorld&, Rigidbody&) {}, true},
        {"ignored layer pair",
         [](PhysicsWorld& world, Rigidbody&) { world.IgnoreLayerCollision(kFloorLayer, kBallLayer); }, false, true},
        {"ignored then touching again",
         [](PhysicsWorld& world, Rigidbody&) {
             world.IgnoreLayerCollision(kBallLayer, kFloorLayer);
             world.IgnoreLayerCollision(kBallLayer, kFloorLayer, false);
         },
         true},
        {"other pair ignored", [](PhysicsWorld& world, Rigidbody&) { world.IgnoreLayerCollision(kBallLayer, 3); },
         true},
        {"excluded by the body", [](PhysicsWorld&, Rigidbody& ball) { ball.excludeLayers = Layers::Bit(kFloorLayer); },
         false},
        {"collisions off", [](PhysicsWorld&, Rigidbody& ball) { ball.detectCollisions = false; }, false},
    };
    for (const Case& c : cases) {
        Object& floor = Floor(kFloorLayer).Owner();
        Rigidbody& ball = Ball("Ball", {0, 1, 0}, 0.5f, kBallLayer);
        c.setup(world, ball);
        Frames(50);
        // A held ball rests with its centre at its radius, 0.5, while one that passes through
        // falls for a second and ends far below 0.
        EXPECT_EQ(ball.GetTransform().Position().y > 0.4f, c.restsOnFloor) << c.name;
        // One row sets the pair as floor then ball, and this asks for ball then floor, so the
        // order of the two layers must not matter.
        EXPECT_EQ(world.GetIgnoreLayerCollision(kBallLayer, kFloorLayer), c.matrixIgnores) << c.name;
        // The world outlives the row, so an ignored pair left in the matrix would drop the ball of
        // the next row too.
        world.IgnoreLayerCollision(kBallLayer, kFloorLayer, false);
        DestroyImmediate(floor);
        DestroyImmediate(ball.Owner());
    }
}

TEST_F(CollisionRulesTest, StaticColliderMovedByCodeBlocksAtItsNewPlace) {
    Floor();
    BoxCollider& shelf = Box("Shelf", {10, 2, 0}, {2, 0.2f, 2});
    Rigidbody& ball = Ball("Ball", {0, 4, 0});
    Frames(2);
    shelf.Owner().transform.SetPosition({0, 2, 0});
    Frames(100);
    // The shelf's top is at 2 + 0.1 and the ball's radius is 0.5, which gives 2.6.
    EXPECT_NEAR(ball.GetTransform().Position().y, 2.6f, 0.03f) << "resting on the shelf's new place";
    shelf.Owner().transform.SetPosition({10, 2, 0});
    Frames(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f) << "the resting ball wakes when its support leaves";
}

TEST_F(CollisionRulesTest, BodyColliderResizedAtRunTimeLiftsTheBody) {
    Floor();
    Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
    Frames(30);
    ball.Owner().Get<SphereCollider>()->SetRadius(1);
    Frames(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.03f);
    // The radius is still 1 here, so half scale gives 0.5.
    ball.Owner().transform.SetLocalScale({0.5f, 0.5f, 0.5f});
    Frames(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f) << "scaling the object scales its colliders";
}

TEST(CollisionRulesNoWorld, CollidersWithoutAWorldOnlyAnswerGeometry) {
    Runtime runtime;
    Object& crate = Scenes::Active().CreateObject("Crate");
    crate.transform.SetPosition({0, 0, 5});
    BoxCollider& box = crate.Add<BoxCollider>(Vec3{2, 2, 2});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // Centre z = 5 less half of size 2 gives the near face at 4.
    EXPECT_EQ(box.Bounds().Min(), Vec3(-1, -1, 4));
    EXPECT_EQ(box.ClosestPoint({0, 0, 0}), Vec3(0, 0, 4));
    Object& hero = Scenes::Active().CreateObject("Hero");
    auto& controller = hero.Add<CharacterController>();
    controller.Move({0, 0, 10});
    EXPECT_EQ(hero.transform.Position(), Vec3(0, 0, 10)) << "nothing blocks without a world";
    runtime.Step(Time::kFixedDeltaTime);

    PhysicsWorld world;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "a world made later takes in the live colliders";
}

}  // namespace
}  // namespace Engine::Testing
