// A hero set up as the game sets up the player, each gun in hand through the inventory: aimed in third person, the
// muzzle's ray runs to what the crosshair covers and the left palm holds where the gun's pose puts it.
#include "GunAimScene.h"

namespace Wavebreak::InventoryTests {
namespace {

using namespace Engine;

/// The left palm's hold may be off by this much, in metres of the default body.
constexpr float kPalmReach = 0.005f;

TEST_F(GunAim, TheAimedMuzzlePointsWhereTheCrosshairDoesWithTheLeftHandOnTheGun) {
    // The default body, a large one, a woman, and two titans.
    for (const auto& [skin, scale] : {std::pair{0, 1.0f}, std::pair{4, 1.0f}, std::pair{7, 1.0f},
                                      std::pair{10, kTitanScale}, std::pair{11, kTitanScale}})
        for (int k = 0; k < kGunKinds; ++k) {
            const auto kind = static_cast<GunKind>(k);
            Kit::WeaponController& weapon = AimWith(kind, skin, scale);
            ASSERT_TRUE(weapon.isAimEnabled);
            const float off = MuzzleOff(weapon, scale);
            const std::string what = std::string(BuildGunModel(kind).name) + " skin " + std::to_string(skin);
            RecordProperty(what + " muzzle degrees", std::to_string(off));
            EXPECT_LT(off, 1.0f) << what;
            const HeroLook& look = HeroLooks()[size_t(skin)];
            const float left = LeftPalmOff(weapon, kind, look, scale);
            RecordProperty(what + " left palm mm", std::to_string(left * 1000));
            EXPECT_LT(left, kPalmReach) << what;
            Destroy(*hero);
            Frames(2);
        }
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
