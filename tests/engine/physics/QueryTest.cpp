/*
 * Checks the answers of the physics queries: rays, fans of rays, swept shapes and overlaps, then
 * the shape maths beneath them. Most tests place static boxes and query at once, without stepping,
 * so the expected numbers follow directly from positions and sizes. Stepping is used where bodies
 * should settle into the broadphase or a changed scale has to be taken in. The last test calls the
 * shape functions directly and needs no runtime or world.
 */
#include <array>
#include <cmath>

#include "PhysicsFixture.h"

namespace Engine::Testing {
namespace {

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, RaycastReportsNearestFirstAndAllInOrder) {
    // Created out of order on purpose, so that creation order cannot pass for distance order.
    Box("Far", {0, 0, 9}, {1, 1, 1});
    Box("Near", {0, 0, 3}, {1, 1, 1});
    Box("Middle", {0, 0, 6}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.GetObject()->name, "Near");
    // The near box is centred at z = 3 with half size 0.5, so its front face is at 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

    std::vector<std::string> order;
    // The direction has length 2, so this also covers a direction that is not normalised.
    for (const RaycastHit& each : Physics::RaycastAll({0, 0, 0}, {0, 0, 2})) order.push_back(each.GetObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Near", "Middle", "Far"}));

    RaycastHit two[2];
    // Three boxes lie on the ray but the buffer holds two, so the count stops at 2 and the nearest
    // two are kept.
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, two), 2);
    EXPECT_EQ(two[1].GetObject()->name, "Middle");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 2.4f)) << "maxDistance stops short of the first box";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "a zero direction finds nothing";
}

TEST_F(QueryTest, RayStartingInsideAColliderIgnoresIt) {
    Box("Room", {0, 0, 0}, {4, 4, 4});
    Box("Beyond", {0, 0, 5}, {1, 1, 1});
    Ball("Crate", {0, 0, -5});
    Box("Behind", {0, 0, -9}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.GetObject()->name, "Beyond");
    // The ray starts at the centre of the ball, which it must skip to reach the box behind.
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, -1}, hit)) << "also for a body's collider";
    EXPECT_EQ(hit.GetObject()->name, "Behind");
    // This start is inside the room, whose walls are at ±2, so the room is skipped. The ball's
    // surface is at z = -4.5, 3.5 away.
    ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.GetObject()->name, "Crate");
    EXPECT_EQ(hit.rigidbody.Get(), hit.GetObject()->Get<Rigidbody>());
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

TEST_F(QueryTest, AFanMeetsWhatEachRayWouldAlone) {
    // A crowd of capsule bodies among walls, a trigger and a ball, as enemies stand in a street.
    Floor();
    Box("Wall", {4, 1, 0}, {1, 2, 8});
    Box("Kerb", {-3, 0.1f, 2}, {6, 0.2f, 0.5f});
    Box("Sensor", {0, 1, -3}, {1, 1, 1}).SetTrigger(true);
    Ball("Crate", {-2, 0.5f, -2});
    // The capsules stand on a circle of radius 1.6, 0.8 radians apart. Neighbours are over 1 m
    // apart against a width of 0.7, so none overlap at the start and push each other away.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.8f;
        Object& body = Make("Body" + std::to_string(i), {std::cos(angle) * 1.6f, 0, std::sin(angle) * 1.6f});
        // Height 1.8 with the centre raised by 0.9 puts the capsule's foot at the object's origin,
        // on the floor.
        body.Add<CapsuleCollider>(0.35f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        body.Add<Rigidbody>();
    }
    // Steps let the resting objects move to the broadphase's tree of still ones, so both trees are searched.
    Frames(4);
    constexpr int kRays = 24;
    std::array<Vec3, kRays> directions;
    for (int i = 0; i < kRays; ++i) {
        // 0.2618 radians is 15 degrees, so 24 rays make a full turn. A third of them dip downward
        // and are slightly longer than unit length.
        const float angle = static_cast<float>(i) * 0.2618f;
        directions[i] = {std::sin(angle), i % 3 == 0 ? -0.2f : 0.0f, std::cos(angle)};
    }
    // The first origin is the middle of the ring; the other two start inside Body0 and Body5, so
    // the fan must skip a collider it starts in just as a single ray does.
    for (const Vec3 origin : {Vec3{0, 0.5f, 0}, Vec3{1.6f, 0.5f, 0}, Vec3{-1, 1, -1}}) {
        for (const QueryTriggers triggers : {QueryTriggers::Hit, QueryTriggers::Ignore}) {
            std::array<RaycastHit, kRays> fan;
            const uint32_t met =
                Physics::RaycastFan(origin, directions, fan, 2.5f, Layers::kDefaultQueryMask, triggers);
            for (int i = 0; i < kRays; ++i) {
                RaycastHit alone;
                const bool hit =
                    Physics::Raycast(origin, directions[i], alone, 2.5f, Layers::kDefaultQueryMask, triggers);
                // Bit i of the result stands for ray i, so a fan of 24 fits in the 32-bit mask.
                // The shift binds tighter than the &, so this picks out one bit.
                ASSERT_EQ(hit, (met >> i & 1u) != 0) << "ray " << i;
                // A fan slot is compared only when its ray met something; nothing is assumed about
                // the slot of a miss.
                if (!hit) continue;
                EXPECT_EQ(fan[i].GetObject(), alone.GetObject()) << "ray " << i;
                // Exact equality, not a tolerance: the fan has to give the very same floats as the
                // single ray.
                EXPECT_EQ(fan[i].distance, alone.distance) << "ray " << i;
                EXPECT_EQ(fan[i].normal, alone.normal) << "ray " << i;
            }
        }
    }
}

TEST_F(QueryTest, RaysGrazingACapsuleStillMeetIt) {
    // Standing and lying capsules, as a body's part and as a collider of its own: a ray inside the radius meets
    // each, one just wide of it does not.
    Object& standing = Make("Standing", {0, 0, 5});
    // Reaches from y = 0 to 2 with radius 0.5, so rays at x = 0.45 and y = 1.95 graze it, while x
    // = 0.6 and y = 2.1 pass.
    standing.Add<CapsuleCollider>(0.5f, 2, Axis::Y, Vec3{0, 1, 0});
    standing.Add<Rigidbody>().isKinematic = true;
    // Lies along x from -1.5 to 1.5 and from y = 0 to 1, so x = 1.45 meets its rounded end and x =
    // 1.55 passes it.
    Make("Lying", {0, 0, -5}).Add<CapsuleCollider>(0.5f, 3, Axis::X, Vec3{0, 0.5f, 0});
    struct Case {
        Vec3 from, direction;
        const char* met;
    };
    for (const Case& c : {Case{{0.45f, 1, 0}, {0, 0, 1}, "Standing"}, Case{{0.6f, 1, 0}, {0, 0, 1}, ""},
                          Case{{0, 1.95f, 0}, {0, 0, 1}, "Standing"}, Case{{0, 2.1f, 0}, {0, 0, 1}, ""},
                          Case{{1.45f, 0.5f, 0}, {0, 0, -1}, "Lying"}, Case{{1.55f, 0.5f, 0}, {0, 0, -1}, ""},
                          Case{{2.1f, 0.5f, 0}, {0, 0, -1}, ""}, Case{{0, 0.95f, 0}, {0, 0, -1}, "Lying"},
                          Case{{0, 1.1f, 0}, {0, 0, -1}, ""}}) {
        RaycastHit hit;
        const bool met = Physics::Raycast(c.from, c.direction, hit, 10);
        EXPECT_EQ(met ? hit.GetObject()->name : "", c.met) << c.from.x << " " << c.from.y;
    }
}

TEST_F(QueryTest, LayerMasksAndTriggerChoice) {
    Box("Ignored", {0, 0, 2}, {1, 1, 1}, Layers::kIgnoreRaycast);
    Box("Enemy", {0, 0, 4}, {1, 1, 1}, 9).SetTrigger(true);
    Box("Wall", {0, 0, 6}, {1, 1, 1}, 8);
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        const char* expected;
    };
    // The ray reaches the boxes at z = 2, 4 and 6 in that order, so the name found shows which
    // ones the mask and the trigger choice skipped. The default mask leaves out the first box.
    for (const Case& c :
         {Case{Layers::kDefaultQueryMask, QueryTriggers::Hit, "Enemy"},
          Case{Layers::kDefaultQueryMask, QueryTriggers::Ignore, "Wall"},
          Case{Layers::kEverything, QueryTriggers::Hit, "Ignored"}, Case{Layers::Bit(8), QueryTriggers::Hit, "Wall"},
          Case{Layers::Bit(5), QueryTriggers::Hit, ""}}) {
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask, c.triggers);
        EXPECT_EQ(found ? hit.GetObject()->name : "", c.expected) << "mask " << c.mask;
    }
    // The sphere spans z = 1 to 7 and touches the three boxes; ignoring triggers drops the enemy
    // and leaves two.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 3, Layers::kEverything, QueryTriggers::Ignore).size(), 2u);
}

TEST_F(QueryTest, MeshHitReportsTriangleAndBarycentric) {
    auto mesh = std::make_shared<CollisionMesh>();
    // A floor square of two triangles facing up.
    mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    // The corner order makes the cross product of a triangle's first two edges point up. Swapping
    // two indices would turn that triangle's front face down, and the downward ray would pass it.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    Object& ground = Make("Ground", {10, 0, 0});
    ground.transform.SetLocalScale({2, 1, 2});
    ground.Add<MeshCollider>(mesh);
    RaycastHit hit;
    // Less the object's position of 10 and divided by its scale of 2, the ray comes down at local
    // (0.5, 0, -0.5), inside the second triangle.
    ASSERT_TRUE(Physics::Raycast({11, 5, -1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_EQ(hit.triangleIndex, 1);
    // Local (0.5, 0, -0.5) is the mean of corners 0, 2 and 3 weighted 0.25, 0.25, 0.5.
    EXPECT_NEAR(hit.barycentricCoordinate.x, 0.25f, 1e-3f);
    EXPECT_NEAR(hit.barycentricCoordinate.y, 0.25f, 1e-3f);
    EXPECT_NEAR(hit.barycentricCoordinate.z, 0.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({11, -5, -1}, {0, 1, 0}, hit)) << "the back face lets rays through";
}

TEST_F(QueryTest, LinecastSphereCastAndOverlaps) {
    Box("Wall", {0, 0, 5}, {4, 4, 1});
    Box("Post", {3, 0, 2}, {0.5f, 4, 0.5f});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 9}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.GetObject()->name, "Wall");
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f) << "the centre stops a radius short of the wall";
    EXPECT_FALSE(Physics::Raycast({2.4f, 0, 0}, {0, 0, 1}));
    // The ball's centre passes 0.35 from the post's side at x = 2.75, less than its radius. It is
    // also 0.4 from the wall's edge at x = 2, so the sweep for all hits finds two.
    ASSERT_TRUE(Physics::SphereCast({2.4f, 0, 0}, 0.5f, {0, 0, 1}, hit)) << "the ray passes the post, the ball not";
    EXPECT_EQ(hit.GetObject()->name, "Post");
    EXPECT_EQ(Physics::SphereCastAll({2.4f, 0, 0}, 0.5f, {0, 0, 1}).size(), 2u);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 5}, 0.3f, {0, 0, 1}, hit)) << "what the ball starts in is not hit";
    ASSERT_TRUE(Physics::CapsuleCast({0, -1, 0}, {0, 1, 0}, 0.3f, {0, 0, 1}, hit));
    // The wall's face is at 4.5 and the capsule's radius is 0.3, hence 4.2.
    EXPECT_NEAR(hit.distance, 4.2f, 0.02f);

    // The nearest points are about 1.08 away on the post and 1.3 on the wall, both within 1.5.
    std::vector<Collider*> found = Physics::OverlapSphere({2.5f, 0, 3.3f}, 1.5f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Owner().name, "Post") << "nearest first";
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 4}, 0.6f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 0.4f));
    // The last argument holds half sizes: the box reaches z = 4.6 and so enters the wall at 4.5.
    // Read as full sizes it would stop at 4.35 and miss.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 4.1f}, {0.5f, 0.5f, 0.5f}).size(), 1u);
    EXPECT_EQ(Physics::OverlapCapsule({-1, 0, 2}, {1, 0, 2}, 0.2f).size(), 0u);
}

TEST_F(QueryTest, ResizedAndMovedCollidersAreFoundAtTheirNewPlace) {
    BoxCollider& box = Box("Crate", {0, 0, 5}, {1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}));
    box.SetSize({6, 1, 1});
    EXPECT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1})) << "a setter is seen by the next query";
    box.SetSize({1, 1, 1});
    box.Owner().transform.SetLocalScale({6, 1, 1});
    Frames(1);
    EXPECT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1})) << "scale counts";
    box.Owner().transform.SetPosition({0, 0, 20});
    // Moving a transform is followed by a sync here in place of a step, so the query sees the new
    // position.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST(ColliderShapeTest, BoundsAndClosestPointsWithoutAWorld) {
    ShapeDesc capsule;
    capsule.kind = ShapeKind::Capsule;
    capsule.radius = 0.5f;
    capsule.height = 3;
    capsule.axis = Axis::X;
    ScaledShape scaled = ScaleShape(capsule, {2, 1, 1});
    EXPECT_FLOAT_EQ(scaled.radius, 0.5f);
    // Scale 2 along the axis makes the height 6; taking off a radius of 0.5 at both ends leaves a
    // straight part of 5. The radius follows the other two axes, which are not scaled.
    EXPECT_FLOAT_EQ(scaled.segment, 5);
    Bounds bounds = ShapeBounds(capsule, scaled, {1, 0, 0}, kIdentity);
    EXPECT_EQ(bounds.Min(), Vec3(-2, -0.5f, -0.5f));
    EXPECT_EQ(bounds.Max(), Vec3(4, 0.5f, 0.5f));
    EXPECT_EQ(ShapeClosestPoint(capsule, scaled, {1, 0, 0}, kIdentity, {10, 0, 0}), Vec3(4, 0, 0));
    EXPECT_TRUE(ShapeContains(scaled, {1, 0, 0}, kIdentity, {3.4f, 0.3f, 0}));

    ShapeDesc box;
    box.size = {2, 2, 2};
    ScaledShape turned = ScaleShape(box, {1, 1, 1});
    Quat quarter = AngleAxis(45, kUp);
    Bounds diamond = ShapeBounds(box, turned, {0, 0, 0}, quarter);
    EXPECT_NEAR(diamond.extents.x, std::sqrt(2.0f), 1e-5f);
    Vec3 corner = ShapeClosestPoint(box, turned, {0, 0, 0}, quarter, {5, 0, 0});
    EXPECT_NEAR(corner.x, std::sqrt(2.0f), 1e-5f);
    // The turned box covers |x| + |z| up to about 1.41. This point gives 1.8, so it is outside
    // although it lies within the bounds.
    EXPECT_FALSE(ShapeContains(turned, {0, 0, 0}, quarter, {1.2f, 0, 0.6f}));
}

}  // namespace
}  // namespace Engine::Testing
