/*
 * Fires a gun that throws out shell cases and follows one case through its flight, its landing and
 * its removal. BulletAttack makes the case from a template at the port, and from then on only
 * passing frames change it. Landing on a Surface starts the sound, the rest and the countdown, and
 * the second test leaves the Surface out to show the difference.
 */
#include "../weapons/WeaponFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "kit/items/ShellControll.h"
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts::WeaponTests {
namespace {

/// A shooter whose gun throws a small case out to the right, 1.5 m above a floor.
class ShellControllTest : public WeaponFixture {
protected:
    WeaponController& GunWithShells() {
        Object& shell = Template("Shell");
        shell.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box({0.012f, 0.012f, 0.03f})), nullptr);
        shell.Add<BoxCollider>(Vec3{0.012f, 0.012f, 0.03f});
        Object& port = Scenes::Active().CreateObject("ShellPort");
        port.transform.SetPosition({0.1f, 1.5f, 0.3f});
        // A quarter turn about the up axis points the port's forward direction along +x, which the
        // velocity and landing checks rely on.
        port.transform.SetEulerAngles({0, 90, 0});
        auto attack = Bullets(10);
        attack.Shell = &shell;
        attack.ShellPoint = &port;
        WeaponController& gun = Gun(attack);
        // The timer is set high in advance, so the first BulletAttack fires without any waiting.
        gun.rateOfAttackTimer = 10;
        return gun;
    }

    Surface& Floor() {
        // The box is 1 m thick and centred at y = -0.5, so its top lies at y = 0.
        Object& floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        return floor.Add<Surface>();
    }

    ShellControll* Shell() const {
        auto shells = Scenes::Active().FindAllOf<ShellControll>();
        // Null means none or more than one, so a shot that threw two cases would also fail the
        // check after it.
        return shells.size() == 1 ? shells[0] : nullptr;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
};

TEST_F(ShellControllTest, AShotThrowsACaseThatLandsWithASoundRestsAndIsGoneTenSecondsLater) {
    Surface& floor = Floor();
    floor.ShellDropSounds = std::make_shared<SurfaceParameters::Sounds>(
        SurfaceParameters::Sounds{std::make_shared<AudioClip>("clink", 1, 8000, std::vector<int16_t>(80, 1000))});
    GunWithShells().BulletAttack();
    ShellControll* shell = Shell();
    ASSERT_NE(shell, nullptr);
    Frames(1);
    const float speed = Length(shell->_rigidbody->Velocity());
    // The thrown speed lies between 1 and 3, and the 0.1 allows for the frame of physics that has
    // already run.
    EXPECT_GE(speed, 1 - 0.1f);
    EXPECT_LE(speed, 3);
    EXPECT_GT(shell->_rigidbody->Velocity().x, 0.5f) << "out along the port's forward axis";
    EXPECT_EQ(shell->Owner().Parent(), nullptr);

    // Under ordinary gravity the fall of 1.5 m takes about 0.55 s. With the half second before it
    // rests, the case is still by about 1.05 s.
    Seconds(1.5f);
    const Vec3 landed = shell->GetTransform().Position();
    EXPECT_NEAR(landed.y, 0, 0.1f) << "it lies on the floor";
    EXPECT_GT(landed.x, 0.3f);
    EXPECT_EQ(shell->_audio->OneShotCount(), 1) << "one drop sound";
    EXPECT_EQ(shell->Owner().GetAll<BoxCollider>().size(), 1u) << "the feeler is gone, the case's own box stays";
    EXPECT_TRUE(shell->_rigidbody->isKinematic) << "it rests half a second after landing";

    // About 9 s have passed after this wait and about 11 s after the next, which puts the removal
    // between them. The case is searched for again each time, because the old pointer may no
    // longer be valid.
    Seconds(7.5f);
    EXPECT_NE(Shell(), nullptr);
    Seconds(2);
    EXPECT_EQ(Shell(), nullptr);
}

TEST_F(ShellControllTest, ACaseThatMeetsNoSurfaceStays) {
    Box("Plain floor", {0, -0.5f, 0}, {40, 1, 40});
    GunWithShells().BulletAttack();
    Seconds(15);
    ASSERT_NE(Shell(), nullptr);
    EXPECT_NEAR(Shell()->GetTransform().Position().y, 0, 0.1f);
    // Without a Surface the case lies on the floor but stays under physics, and even 15 s don't
    // remove it.
    EXPECT_FALSE(Shell()->_rigidbody->isKinematic);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::WeaponTests
