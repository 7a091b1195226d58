/*
 * Tests what projectiles do on their way and at their end: who a blast hurts, how a sticking
 * grenade lands and waits for its fuse, and the ballistic formulas behind the flight. The blast
 * tests place victims around the origin, sync physics, call Explosion directly and step two frames
 * before reading health and hit logs. The grenade test instead lets frames carry the projectile
 * along a computed launch velocity. The last test checks the formulas with plain numbers and no
 * scene.
 */
#include "WeaponFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/weapons/Explosion.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/ProjectileHelper.h"

namespace Halvorn::Brask::Scripts::WeaponTests {
namespace {

using BodyPart = BodyPartCollider::BodyPart;

class ProjectilesTest : public WeaponFixture {
protected:
    // Gives the projectile a collider of radius 0.1 but no kind, owner or prefab; each test sets
    // the fields its case needs.
    FlyingProjectile& Projectile(const std::string& name, Vec3 position) {
        Object& object = Scenes::Active().CreateObject(name);
        object.transform.SetPosition(position);
        object.Add<SphereCollider>(0.1f);
        return object.Add<FlyingProjectile>();
    }
    size_t Blasts() const { return Scenes::Active().FindAllOf<Explosion>().size(); }
};

TEST_F(ProjectilesTest, ARocketExplodesOnceAndItsBlastHitsEachVictimInReachOnce) {
    auto& hud = Scenes::Active().CreateObject("HUD").Add<HudLog>();
    shooter->UIManager = &hud;
    shooter->GetTransform().SetPosition({0, 0, -1.5f});
    Zone(shooter->Owner(), {0, 0, -1.5f}, {0.5f, 0.5f, 0.5f}, BodyPart::Body, 1);
    Controller& twoZones = NewCharacter("Victim", {1, 0, 0});
    Zone(twoZones.Owner(), {1, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyPart::Body, 1);
    // The two zones overlap the blast together. One flat hit of 40 leaves 60 of 100 health, while
    // a hit per zone would leave 20 or less.
    Zone(twoZones.Owner(), {1, 0.4f, 0}, {0.5f, 0.3f, 0.5f}, BodyPart::Head, 2);
    Controller& outside = NewCharacter("Far", {5, 0, 0});
    Zone(outside.Owner(), {5, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyPart::Body, 1);
    Object& enemyRoot = Box("Enemy", {0, 0, 1.9f}, {0.2f, 0.2f, 0.2f});
    auto& enemy = enemyRoot.Add<EnemyLog>();
    Object& crate = Box("Crate", {-1, 0, 0}, {0.5f, 0.5f, 0.5f});
    auto& body = crate.Add<Rigidbody>();
    body.useGravity = false;
    // It gets no owner, and a blast without one harms no character, so setting it off does not
    // disturb the health values expected from the rocket's 40.
    FlyingProjectile& other = Projectile("Grenade", {0, 0, -0.8f});
    other.isGrenade = true;

    FlyingProjectile& rocket = Projectile("Rocket", {0, 0, 0});
    rocket.isRocket = true;
    rocket.explosion = &Template("Blast");
    rocket.damage = 40;
    rocket.ApplyForce = true;
    rocket.characterOwner = shooter;
    // Brings the positions set above into the physics world before the blast looks for colliders.
    Physics::SyncTransforms();
    rocket.Explosion();
    rocket.Explosion();
    EXPECT_EQ(Blasts(), 1u) << "a projectile explodes once";
    // The grenade is destroyed during the next frames, so the test keeps a Ref, which turns false
    // then, instead of using the plain reference afterwards.
    const Ref<FlyingProjectile> chained = &other;
    Frames(2);

    EXPECT_FLOAT_EQ(twoZones.health, 60) << "once, however many of its colliders the blast touches, and flat";
    EXPECT_FLOAT_EQ(outside.health, 100);
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy.hits[0].damage, 40) << "full damage at the edge of the radius";
    EXPECT_EQ(enemy.hits[0].kind, "explosion");
    // A projectile that has exploded removes itself.
    EXPECT_FALSE(chained) << "the blast sets off the grenade beside it";
    EXPECT_GT(Length(body.Velocity()), 0) << "loose bodies are pushed";
    EXPECT_FLOAT_EQ(shooter->health, 60) << "the owner caught in their own blast";
    ASSERT_EQ(hud.markers.size(), 1u);
    EXPECT_GT(hud.markers[0].z, 100) << "the marker points from the owner toward the blast";
}

TEST_F(ProjectilesTest, ABlastOwnedByAnEnemySparesEnemiesAndOneWithoutOwnerHarmsNoOne) {
    Object& enemyRoot = Box("Enemy", {0, 0, 1}, {0.2f, 0.2f, 0.2f});
    auto& enemy = enemyRoot.Add<EnemyLog>();
    Controller& victim = NewCharacter("Victim", {1, 0, 0});
    Zone(victim.Owner(), {1, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyPart::Body, 1);
    // The same victim stands through both passes: the enemy's rocket takes 100 to 75, and a
    // harmful ownerless one would take it on to 50.
    for (bool enemyOwned : {true, false}) {
        FlyingProjectile& rocket = Projectile("Rocket", {0, 0, 0});
        rocket.isRocket = true;
        rocket.explosion = &Template("Blast");
        rocket.damage = 25;
        if (enemyOwned) rocket.aiOwner = &enemy;
        Physics::SyncTransforms();
        rocket.Explosion();
        Frames(2);
    }
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_FLOAT_EQ(victim.health, 75) << "only the enemy's blast hurt the character";
}

TEST_F(ProjectilesTest, AStickingGrenadeLandsOnItsPathAndExplodesWhenItsFuseEnds) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    const Vec3 start{0, 1, 0}, target{6, 0, 0};
    constexpr float kFlight = 1;
    FlyingProjectile& grenade = Projectile("Grenade", start);
    const Ref<FlyingProjectile> live = &grenade;
    auto& body = grenade.Owner().Add<Rigidbody>();
    // Kinematic and without body gravity, so the motion comes from m_CurrentVelocity and
    // applyGravity and not from the physics solver as well.
    body.isKinematic = true;
    body.useGravity = false;
    grenade.isGrenade = true;
    grenade.applyGravity = true;
    grenade.stickOnObject = true;
    grenade.GrenadeExplosionTime = 3;
    grenade.explosion = &Template("Blast");
    grenade.characterOwner = shooter;
    grenade.m_CurrentVelocity =
        ProjectileHelper::ComputeVelocityToHitTargetAtTime(start, target, PhysicsWorld::kDefaultGravity, kFlight);
    grenade.StartFuse();
    Physics::SyncTransforms();
    // 75 frames are about 1.5 s, past the 1 s flight. The next 60 bring it to 2.7 s, still inside
    // the 3 s fuse, and the last 20 to 3.1 s, just beyond it.
    Frames(75);
    const Vec3 landed = grenade.GetTransform().Position();
    EXPECT_NEAR(landed.x, target.x, 0.25f) << "where the path predicted";
    // The floor's top is at y 0, so a resting sphere of radius 0.1 has its centre near 0.1, inside
    // the allowed band of -0.05 to 0.15.
    EXPECT_NEAR(landed.y, 0.05f, 0.1f);
    Frames(60);
    EXPECT_EQ(grenade.GetTransform().Position(), landed) << "it sticks where it touched";
    EXPECT_FALSE(grenade.HasExploded());
    Frames(20);
    EXPECT_FALSE(live) << "it explodes and is gone after its 3 s fuse";
    EXPECT_GE(Blasts(), 1u);
}

TEST(Ballistics, TheLaunchVelocityReachesItsTargetAndTheStepFollowsIt) {
    // Covering 10 in 1 s needs x speed 10. Ending at the starting height under gravity -10 needs y
    // speed 10 * 1 / 2 = 5.
    const Vec3 v = ProjectileHelper::ComputeVelocityToHitTargetAtTime({0, 0, 0}, {10, 0, 0}, -10, 1);
    EXPECT_NEAR(v.x, 10, 1e-5f);
    EXPECT_NEAR(v.y, 5, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
    const Vec3 at = ProjectileHelper::ComputePositionAtTimeAhead({0, 0, 0}, v, -10, 1);
    EXPECT_NEAR(Length(at - Vec3{10, 0, 0}), 0, 1e-4f);
    Vec3 p{0, 0, 0}, w = v;
    // Half a second at the old y speed 5 gives 2.5, then the speed drops by 10 * 0.5 to 0.
    // Updating the velocity first would leave the height at 0.
    ProjectileHelper::UpdateProjectile(p, w, -10, 0.5f);
    EXPECT_NEAR(p.y, 2.5f, 1e-5f) << "the position moves with the old velocity";
    EXPECT_NEAR(w.y, 0, 1e-5f);
    float time = 0;
    // The height 5t - 5t² is 0 at both t = 0 and t = 1; the later time is the answer, not the
    // launch itself.
    EXPECT_TRUE(ProjectileHelper::ComputeTimeToHitGround({0, 0, 0}, v, 0, -10, time));
    EXPECT_NEAR(time, 1, 1e-5f);
    // An upward speed of 1 rises only 1 / 20 = 0.05, so height 5 is never reached; the call
    // returns false and sets the time to -1.
    EXPECT_FALSE(ProjectileHelper::ComputeTimeToHitGround({0, 0, 0}, {0, 1, 0}, 5, -10, time));
    EXPECT_FLOAT_EQ(time, -1);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::WeaponTests
