/*
 * Checks what a bullet does when it meets something: damage by body zone, blood and hit effects,
 * ricochets, passing through walls, setting off rockets, and placing sparks and decals. Shots go
 * either through BulletAttack, which finds its own target, or straight into CheckBulletRaycast
 * with a chosen object and point. Damage ends up in the EnemyLog or in a character's health.
 * Objects are often placed without running a frame, so Physics::SyncTransforms is called before
 * the shot.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "WeaponFixture.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/FlyingProjectile.h"
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts::WeaponTests {
namespace {

using BodyPart = BodyPartCollider::BodyPart;

class BulletHitsTest : public WeaponFixture {
protected:
    // The log sits on the root and the collider on a child zone, so a hit has to find its way from
    // the zone up to its enemy. Tests reach the zone as Child(0).
    EnemyLog& Enemy(Vec3 position, BodyPart part = BodyPart::Body, float factor = 1) {
        Object& root = Scenes::Active().CreateObject("Enemy");
        auto& enemy = root.Add<EnemyLog>();
        Zone(root, position, {1, 1, 1}, part, factor);
        return enemy;
    }

    /// Level geometry of one surface kind.
    Object& SurfaceBox(Vec3 position, Vec3 size, int ricochetChance, float penetrationWidth) {
        auto kind = std::make_shared<SurfaceParameters>();
        kind->ricochetChance = ricochetChance;
        kind->penetrationWidth = penetrationWidth;
        Object& box = Box("Wall", position, size);
        // The box is inactive while the material is set, so the Surface has its values when it
        // starts.
        box.SetActive(false);
        box.Add<Surface>().Material = kind;
        box.SetActive(true);
        return box;
    }

    void Fire(WeaponController& gun) {
        // Set before each shot, so that several can follow one another without frames in between.
        gun.rateOfAttackTimer = 1;
        gun.BulletAttack();
    }
};

TEST_F(BulletHitsTest, ARayHitDamagesThroughTheZoneItMeets) {
    struct Case {
        BodyPart part;
        float factor;
        float damage;
        const char* kind;
    };
    WeaponController& gun = Gun(Bullets(15));
    // The product of damage and factor loses its fraction: 15 × 1.5 = 22.5 counts as 22, and 15 ×
    // 0.5 = 7.5 as 7. Only the head is reported as a headshot.
    for (const Case c : {Case{BodyPart::Head, 2, 30, "headshot"}, Case{BodyPart::Body, 1.5f, 22, "bullet"},
                         Case{BodyPart::Legs, 0.5f, 7, "bullet"}}) {
        EnemyLog& enemy = Enemy({0, 1.5f, 5}, c.part, c.factor);
        // No frame runs between placing the enemy and firing, so the physics world must be told of
        // the new collider here.
        Physics::SyncTransforms();
        Fire(gun);
        ASSERT_EQ(enemy.hits.size(), 1u) << c.kind << " " << c.factor;
        EXPECT_FLOAT_EQ(enemy.hits[0].damage, c.damage);
        EXPECT_EQ(enemy.hits[0].kind, c.kind);
        EXPECT_EQ(enemy.hits[0].attacker, shooter->Owner().InstanceId());
        // Removed at once, because the next enemy takes the same place and a leftover zone would
        // catch its shot.
        DestroyImmediate(enemy.Owner());
    }
    Controller& target = NewCharacter("Target", {0, 0, 5});
    Zone(target.Owner(), {0, 1.5f, 5}, {1, 1, 1}, BodyPart::Head, 2);
    Physics::SyncTransforms();
    Fire(gun);
    // A head factor of 2 makes 30 of the 15, and 70 of 100 health are left.
    EXPECT_FLOAT_EQ(target.health, 70) << "a kit character takes the same damage";
}

TEST_F(BulletHitsTest, AHitOnAnEnemyLeavesItsBloodAndTheShootersAndAHitOnAWallNone) {
    WeaponController& gun = Gun(Bullets(15));
    Inventory(gun).blood = &Template("Shooter blood");
    shooter->additionalHitEffects = {&Template("Shooter spray")};
    EnemyLog& enemy = Enemy({0, 1.5f, 5});
    enemy.bloodProjector = &Template("Enemy blood");
    enemy.additionalHitEffects = {&Template("Enemy spray")};
    // The wall stands in the same line of fire but far behind, so it is hit only once both enemies
    // are gone.
    Object& wall = Box("Wall", {0, 1.5f, 20}, {4, 4, 1});
    Physics::SyncTransforms();
    const auto count = [](const std::vector<Object*>& objects, std::string_view name) {
        // Objects made from a template carry its name with "(Clone)" added, so the templates
        // themselves are not counted.
        return std::count_if(objects.begin(), objects.end(),
                             [name](const Object* o) { return o->name == std::string(name) + "(Clone)"; });
    };
    const auto children = [](const Object& parent) {
        std::vector<Object*> all;
        for (const auto& child : parent.Children()) all.push_back(child.get());
        return all;
    };
    Fire(gun);
    Object& zone = enemy.Owner().Child(0);
    // Blood decals sit on the zone that was hit; the hit effects stand free.
    EXPECT_EQ(count(children(zone), "Enemy blood"), 1);
    EXPECT_EQ(count(children(zone), "Shooter blood"), 1);
    // The enemy keeps a list of the decals on its body, and the one listed must be the one placed
    // on the zone.
    ASSERT_EQ(enemy.bloodMarkersOnBody.size(), 1u);
    EXPECT_EQ(enemy.bloodMarkersOnBody[0]->Parent(), &zone);
    EXPECT_EQ(count(Scenes::Active().Roots(), "Enemy spray"), 1);
    EXPECT_EQ(count(Scenes::Active().Roots(), "Shooter spray"), 1);
    // An enemy without blood pictures gets no decal of the shooter's either.
    DestroyImmediate(enemy.Owner());
    EnemyLog& bloodless = Enemy({0, 1.5f, 5});
    // With this list empty the hit leaves no blood decal, but the shooter's spray still appears,
    // which the final count includes.
    bloodless.BloodHoles.clear();
    Physics::SyncTransforms();
    Fire(gun);
    EXPECT_EQ(count(children(bloodless.Owner().Child(0)), "Shooter blood"), 0);
    DestroyImmediate(bloodless.Owner());
    Physics::SyncTransforms();
    Fire(gun);
    EXPECT_EQ(count(children(wall), "Shooter blood"), 0);
    // One spray comes from each enemy. The wall adds none.
    EXPECT_EQ(count(Scenes::Active().Roots(), "Shooter spray"), 2) << "only the two zone hits spray";
}

TEST_F(BulletHitsTest, AShotMissingEverythingStillEndsAheadOfTheMuzzle) {
    WeaponController& gun = Gun(Bullets(15));
    RaycastHit shot;
    // The flag starts out true, so the test can see that a miss clears it. The call itself still
    // succeeds and fills in a point about 100 m ahead at the height of the shot.
    bool isHit = true;
    EXPECT_TRUE(WeaponsHelper::UpdateAttackDirection(gun, shot, isHit));
    EXPECT_FALSE(isHit);
    EXPECT_NEAR(shot.point.z, 100.5f, 1e-3f);
    EXPECT_NEAR(shot.point.y, 1.5f, 1e-3f);
}

TEST_F(BulletHitsTest, AGrazingHitRicochetsAlongTheMirrorPathByItsChance) {
    // The shot comes down at 10 degrees onto the floor: 80 degrees from the floor's inward normal.
    constexpr float kDegrees = 0.017453292f;
    const Vec3 down{0, -std::sin(10 * kDegrees), std::cos(10 * kDegrees)};
    // Reflection on a level floor only flips the vertical part: (0, -0.17, 0.98) becomes (0, 0.17,
    // 0.98).
    const Vec3 mirror{0, -down.y, down.z};
    EXPECT_NEAR(WeaponsHelper::IncidenceAngle(down, kUp), 80, 1e-3f);
    struct Case {
        int chance;
        size_t hits;
    };
    // Chances of 100 and 0 take the random roll out of the test.
    for (const Case c : {Case{100, 1}, Case{0, 0}}) {
        WeaponController& gun = Gun(Bullets(15));
        Object& floor = SurfaceBox({0, -0.5f, 0}, {40, 1, 40}, c.chance, 1);
        EnemyLog& onMirror = Enemy(mirror * 10.0f);
        // This enemy fills heights 0 to 1 at 10 m, while the mirror path passes there at about
        // 1.7. It would be hit only if the bullet went on level along the floor.
        EnemyLog& straightOn = Enemy({0, 0.5f, 10});
        Physics::SyncTransforms();
        gun.attackDirection = down;
        WeaponsHelper::CheckBulletRaycast(&floor, {0, 0, 0}, kUp, gun, true, true);
        EXPECT_EQ(onMirror.hits.size(), c.hits) << "chance " << c.chance;
        EXPECT_TRUE(straightOn.hits.empty());
        // Everything goes before the next case, so that its ray meets only its own objects.
        for (Object* gone : {&floor, &onMirror.Owner(), &straightOn.Owner(), &gun.Owner()}) DestroyImmediate(*gone);
    }
}

TEST_F(BulletHitsTest, ABulletShowingAResolvedRicochetDoesNoSecondDamage) {
    auto attack = Bullets(15);
    attack.shootingMethod = WeaponsHelper::ShootingMethod::InstantiateBullet;
    attack.bulletPrefab = &Template("Bullet");
    WeaponController& gun = Gun(attack);
    Inventory(gun);
    Object& floor = SurfaceBox({0, -0.5f, 0}, {40, 1, 40}, 100, 1);
    // The numbers are the sine and cosine of 10 degrees, the same grazing shot as in the test
    // before.
    const Vec3 down = Normalized(Vec3{0, -0.17364818f, 0.98480775f});
    EnemyLog& enemy = Enemy(Vec3{0, -down.y, down.z} * 10.0f);
    Physics::SyncTransforms();
    gun.attackDirection = down;
    WeaponsHelper::CheckBulletRaycast(&floor, {0, 0, 0}, kUp, gun, true, true);
    // The damage is done inside the call, before the visible bullet has moved.
    ASSERT_EQ(enemy.hits.size(), 1u);
    ASSERT_EQ(Scenes::Active().FindAllOf<FlyingProjectile>().size(), 1u) << "the ricochet shows a bullet";
    // The bullet now flies to the enemy that has already been hit. The count must stay at 1 when
    // it arrives.
    Frames(60);
    EXPECT_EQ(enemy.hits.size(), 1u);
    EXPECT_TRUE(Scenes::Active().FindAllOf<FlyingProjectile>().empty()) << "it went when it reached the enemy";
}

TEST_F(BulletHitsTest, AFiredBulletObjectResolvesItsHitWhenItArrives) {
    auto attack = Bullets(15);
    attack.shootingMethod = WeaponsHelper::ShootingMethod::InstantiateBullet;
    attack.bulletPrefab = &Template("Bullet");
    WeaponController& gun = Gun(attack);
    EnemyLog& enemy = Enemy({0, 1.5f, 8});
    Physics::SyncTransforms();
    // The gun has to be in the owner's inventory, because the bullet looks up the weapon there on
    // arrival and not when it is fired.
    Inventory(gun);
    Fire(gun);
    EXPECT_TRUE(enemy.hits.empty()) << "nothing before the bullet gets there";
    // Enough steps for the bullet to cover the 8 m and be removed after its hit.
    Frames(40);
    ASSERT_EQ(enemy.hits.size(), 1u) << "through the weapon now in the owner's hands";
    EXPECT_FLOAT_EQ(enemy.hits[0].damage, 15);
    EXPECT_TRUE(Scenes::Active().FindAllOf<FlyingProjectile>().empty());
}

TEST_F(BulletHitsTest, AShotPassesThroughAThinWallButNotAThickOne) {
    struct Case {
        float thickness;
        size_t hits;
    };
    for (const Case c : {Case{0.3f, 1}, Case{2, 0}}) {
        WeaponController& gun = Gun(Bullets(15));
        // The material lets a shot through up to a width of 1, so 0.3 passes and 2 does not. The
        // ricochet chance is 0, which leaves passing through as the only way to reach the enemy
        // behind.
        Object& wall = SurfaceBox({0, 1.5f, 3}, {4, 4, c.thickness}, 0, 1);
        EnemyLog& behind = Enemy({0, 1.5f, 6});
        Physics::SyncTransforms();
        Fire(gun);
        EXPECT_EQ(behind.hits.size(), c.hits) << "thickness " << c.thickness;
        if (c.hits) {
            EXPECT_FLOAT_EQ(behind.hits[0].damage, 15) << "at full damage";
        }
        for (Object* gone : {&wall, &behind.Owner(), &gun.Owner()}) DestroyImmediate(*gone);
    }
}

TEST_F(BulletHitsTest, ShootingAFlyingRocketSetsItOffButNotABullet) {
    WeaponController& gun = Gun(Bullets(15));
    Object& rocket = Box("Rocket", {0, 1.5f, 4}, {0.5f, 0.5f, 0.5f});
    auto& flying = rocket.Add<FlyingProjectile>();
    flying.isRocket = true;
    Object& bullet = Box("Bullet", {0, 1.5f, 6}, {0.5f, 0.5f, 0.5f});
    auto& other = bullet.Add<FlyingProjectile>();
    other.isBullet = true;
    // The call gets the object that was hit directly, so no ray is cast to find it and the order
    // of the two boxes along z does not matter.
    WeaponsHelper::CheckBulletRaycast(&rocket, {0, 1.5f, 4}, -kForward, gun, false, false);
    WeaponsHelper::CheckBulletRaycast(&bullet, {0, 1.5f, 6}, -kForward, gun, false, false);
    EXPECT_TRUE(flying.HasExploded());
    EXPECT_FALSE(other.HasExploded());
}

TEST_F(BulletHitsTest, ShotsCloseTogetherLeaveOneSparkAndDecal) {
    WeaponController& gun = Gun(Bullets(15));
    // A penetration width of 0 makes the wall stop each shot, so the marks come from its front
    // only.
    Object& wall = SurfaceBox({0, 1.5f, 3}, {4, 4, 0.3f}, 0, 0);
    auto kind = std::make_shared<SurfaceParameters>(*wall.Get<Surface>()->Material);
    kind->Sparks = &Template("Sparks");
    kind->Hit = &Template("Hole");
    // Switching the wall off and on lets the Surface start again with the new effect templates.
    wall.SetActive(false);
    auto& surface = *wall.Get<Surface>();
    surface.Sparks = kind->Sparks;
    surface.Hit = kind->Hit;
    wall.SetActive(true);
    // Sparks and decals become children of the wall, so counting its children counts the marks.
    const auto placed = [&wall] { return wall.ChildCount(); };
    Fire(gun);
    // The second shot lands on the same point and must add nothing.
    Fire(gun);
    EXPECT_EQ(placed(), 2u) << "one spark and one decal";
    EXPECT_EQ(gun.bulletHitsDecals.size(), 1u);
    // The aim follows the camera. Half a metre to the side is far enough for a new pair of marks,
    // which makes 2 + 2 = 4.
    shooter->thisCamera->transform.SetPosition({0.5f, 1.5f, 0});
    Fire(gun);
    EXPECT_EQ(placed(), 4u) << "a shot farther off places its own";
}

TEST(BulletRules, GrazingHitsRicochetByChanceAndZonesTruncateDamage) {
    EXPECT_EQ(WeaponsHelper::ZoneDamage(1.5f, 15), 22);
    // A negative amount keeps its sign through the zone factor.
    EXPECT_EQ(WeaponsHelper::ZoneDamage(2, -15), -30);
    // The last argument is the roll. With a chance of 50 a roll of 0.6 ricochets and 0.4 does not,
    // so it is the high rolls that succeed. The angle is a separate condition, which even a chance
    // of 100 can't replace.
    EXPECT_TRUE(WeaponsHelper::Ricochets(80, 50, 0.6f));
    EXPECT_FALSE(WeaponsHelper::Ricochets(80, 50, 0.4f));
    EXPECT_FALSE(WeaponsHelper::Ricochets(70, 100, 0.9f)) << "70 degrees is not yet grazing";
    // A direction of zero length has no angle. The result must be 0 and not an invalid number.
    EXPECT_FLOAT_EQ(WeaponsHelper::IncidenceAngle({0, 0, 0}, kUp), 0);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::WeaponTests
