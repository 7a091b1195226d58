// The hand that does not pull the trigger through the held gun's states, as the game's inventory drives them: from
// a take in mid-fall, whose whole-body pose spreads the arms wide, through aim, damage and a reload, it never swings
// out past its own shoulder, and whenever the hands are back on the gun it holds where the pose puts it.
#include "GunAimScene.h"

#include <algorithm>

namespace Wavebreak::InventoryTests {
namespace {

using namespace Engine;

/// The left palm's hold may be off by this much once the hands are back on the gun, in metres of the default body.
constexpr float kPalmReach = 0.005f;
/// How far past the left shoulder joint, sideways, the left wrist may ever stand, in metres of the default body; an
/// arm held straight out to the side puts it a whole arm's length (about half a metre) out.
constexpr float kOutsideShoulder = 0.1f;
constexpr float kReloadSeconds = 1;
constexpr int kTakeFrames = 90, kStateFrames = 90, kReloadFrames = 150;
/// The hero falls from this high above the floor, in metres of the default body, for this many frames before it
/// takes the gun again: long enough for a titan's fall pose to spread its arms.
constexpr float kDrop = 12;
constexpr int kFallFrames = 40;

class GunOffHand : public GunAim {
protected:
    /// Steps `count` frames, keeping the furthest the left wrist stood out past the left shoulder while a gun was in
    /// hand, in the upper body's frame and default-body metres.
    void Watch(int count, float shoulder) {
        const Transform& top = controller->BodyObjects.TopBody->transform;
        for (int i = 0; i < count; ++i) {
            Frames(1);
            if (!inventory->WeaponController) continue;
            const Vec3 wrist = top.InverseTransformPoint(controller->BodyObjects.LeftHand->transform.Position());
            widest = std::max(widest, shoulder - wrist.x);
        }
    }

    float widest = 0;
};

TEST_F(GunOffHand, TheLeftHandStaysInFrontFromATakeInMidFallThroughAimDamageAndReload) {
    for (const auto& [skin, scale] : {std::pair{0, 1.0f}, std::pair{11, kTitanScale}})
        for (int k = 0; k < kGunKinds; ++k) {
            const auto kind = static_cast<GunKind>(k);
            const HeroLook& look = HeroLooks()[size_t(skin)];
            // The left shoulder joint's side in the upper body's frame: half the shoulders' span to the left.
            const float shoulder = -look.body.shoulderWidth / 2;
            Kit::WeaponController& weapon = Hold(kind, skin, scale);
            const std::string what = std::string(BuildGunModel(kind).name) + " skin " + std::to_string(skin);
            // Bare hands high above the floor, the gun taken again once the fall has spread the arms.
            inventory->WeaponDown();
            hero->transform.SetPosition(hero->transform.Position() + Vec3{0, kDrop * scale, 0});
            Frames(kFallFrames);
            widest = 0;
            inventory->WeaponUp();
            Watch(kTakeFrames, shoulder);
            ASSERT_EQ(inventory->WeaponController.Get(), &weapon) << what;
            RecordProperty(what + " widest taking mm", std::to_string(widest * 1000));
            EXPECT_LT(widest, kOutsideShoulder) << what << " taking the gun in mid-fall";
            widest = 0;
            Watch(kStateFrames, shoulder);
            EXPECT_LT(LeftPalmOff(weapon, kind, look, scale), kPalmReach) << what << " held";
            weapon.Aim(false, false, false);
            Watch(kStateFrames, shoulder);
            controller->Damage(1);
            Watch(kStateFrames, shoulder);
            EXPECT_LT(LeftPalmOff(weapon, kind, look, scale), kPalmReach) << what << " aimed and hit";
            weapon.Aim(false, false, false);
            Watch(kStateFrames, shoulder);
            weapon.Reload(kReloadSeconds);
            Watch(kReloadFrames, shoulder);
            EXPECT_LT(LeftPalmOff(weapon, kind, look, scale), kPalmReach) << what << " after the reload";
            RecordProperty(what + " widest mm", std::to_string(widest * 1000));
            EXPECT_LT(widest, kOutsideShoulder) << what;
            Destroy(*hero);
            Frames(2);
        }
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
