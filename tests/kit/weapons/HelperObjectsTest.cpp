/*
 * Tests the scene objects and visuals that the weapon helpers leave behind: the camera helper
 * roots, the grenade path line and the minigun barrel. Each test builds a gun through the shared
 * fixture, runs the helper or toggles the weapon, steps frames where time matters, then reads the
 * result from the scene. The frame counts fit a step of 0.02 s.
 */
#include <algorithm>

#include "WeaponFixture.h"
#include "engine/render/effects/LineRenderer.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/GrenadePath.h"

namespace Halvorn::Brask::Scripts::WeaponTests {
namespace {

class WeaponHelperObjectsTest : public WeaponFixture {
protected:
    // Looks at scene roots alone, so a helper parented under another object would not be counted.
    static size_t RootsNamed(std::string_view name) {
        const auto roots = Scenes::Active().Roots();
        return size_t(std::count_if(roots.begin(), roots.end(), [name](Object* root) { return root->name == name; }));
    }
};

TEST_F(WeaponHelperObjectsTest, HelperObjectsGoWithWhatMadeThem) {
    WeaponController& gun = Gun(Bullets(10));
    // If every activation made another helper without removing the last, these three cycles would
    // push the count above 1.
    for (int i = 0; i < 3; ++i) {
        gun.Owner().SetActive(false);
        gun.Owner().SetActive(true);
    }
    Frames(1);
    EXPECT_EQ(RootsNamed("tempCamera"), 1u) << "one aim helper however often the weapon is drawn";
    auto attack = Bullets(10);
    attack.bulletPrefab = &Template("Bullet");
    gun.Attacks = {attack};
    gun.A().AttackSpawnPoint = &Scenes::Active().CreateObject("Muzzle");
    WeaponsHelper::InstantiateBullet(gun, {0, 1, 0}, {0, 1, 1});
    Frames(2);
    EXPECT_EQ(RootsNamed("OriginalCameraPosition"), 1u);
    // With the 2 frames above this makes 522 frames, about 10.4 s, just past the bullet's 10 s.
    Frames(520);
    EXPECT_EQ(RootsNamed("OriginalCameraPosition"), 0u) << "a bullet that flew out its 10 s takes its helper along";
    DestroyImmediate(gun.Owner());
    Frames(1);
    EXPECT_EQ(RootsNamed("tempCamera"), 0u);
}

TEST_F(WeaponHelperObjectsTest, TheGrenadePathEndsWhereItFirstTouchesSomething) {
    auto attack = Bullets(10);
    attack.AttackType = WeaponsHelper::TypeOfAttack::Grenade;
    attack.flightSpeed = 10;
    WeaponController& gun = Gun(attack);
    gun.GetTransform().SetPosition({0, 1.5f, 0});
    Box("Wall", {0, 1.5f, 3.5f}, {6, 6, 1});
    Physics::SyncTransforms();
    Object& holder = Scenes::Active().CreateObject("Path");
    auto& line = holder.Add<LineRenderer>();
    // Starts switched off, so the Enabled check below proves that the call turned it on.
    line.SetEnabled(false);
    WeaponsHelper::ShowGrenadeTrajectory(true, gun.GetTransform(), &line, *shooter, gun);
    ASSERT_EQ(line.PositionCount(), WeaponsHelper::kGrenadePathPoints);
    EXPECT_TRUE(line.Enabled());
    const Vec3 contact = line.GetPosition(WeaponsHelper::kGrenadePathPoints - 1);
    // The wall is 1 deep around z 3.5, so its near face is at z 3.
    EXPECT_NEAR(contact.z, 2.9f, 0.5f) << "at the wall's face";
    EXPECT_LT(contact.y, 1.5f) << "after falling a little";
    EXPECT_EQ(line.GetPosition(10), contact) << "every point from the contact on";
    EXPECT_LT(line.GetPosition(1).z, 1) << "the points before it follow the flight";
    // The bound makes a line that never fades fail the test instead of hanging it.
    for (int i = 0; i < 200 && line.Enabled(); ++i) {
        Frames(1);
        WeaponsHelper::ShowGrenadeTrajectory(false, gun.GetTransform(), &line, *shooter, gun);
    }
    EXPECT_FALSE(line.Enabled()) << "faded out and switched off";
}

TEST_F(WeaponHelperObjectsTest, AMinigunBarrelSpinsAboutItsOwnAxisOnly) {
    auto attack = Bullets(10);
    attack.AttackType = WeaponsHelper::TypeOfAttack::Minigun;
    attack.barrelRotationAxes = Helper::RotationAxes::Z;
    WeaponController& gun = Gun(attack);
    Object& barrel = Scenes::Active().CreateObject("Barrel", &gun.Owner());
    gun.A().Barrel = &barrel;
    gun.BarrelRotationSpeed = 30;
    // Each call adds the whole speed as degrees, with no frame time involved: 30 + 30 = 60.
    WeaponsHelper::MinigunBarrelRotation(gun);
    WeaponsHelper::MinigunBarrelRotation(gun);
    const Vec3 angles = barrel.transform.LocalEulerAngles();
    EXPECT_NEAR(angles.z, 60, 1e-3f);
    EXPECT_NEAR(angles.x, 0, 1e-3f);
    EXPECT_NEAR(angles.y, 0, 1e-3f);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::WeaponTests
