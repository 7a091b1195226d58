// A hero set up as the game sets up the player, each gun in hand through the inventory: aimed in third person, the
// muzzle's ray runs to what the crosshair covers.
#include "../inventory/InventoryScene.h"

#include "content/camera/HeroCamera.h"
#include "content/guns/GunTemplates.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "kit/camera/CameraController.h"

namespace Wavebreak::InventoryTests {
namespace {

using namespace Engine;

/// The upper body turns this point toward the crosshair, as on the game's hero.
constexpr Vec3 kDirectionPoint{0, 1.3f, 0};
constexpr float kTitanScale = 5;
/// The crosshair's mark this far out, in metres of the default body (a titan's lies five times as far).
constexpr float kCrosshairDistance = 20;

class GunAim : public InventoryScene {
protected:
    /// The hero of `skin` with one gun in its first slot, taken and aimed.
    Kit::WeaponController& AimWith(GunKind kind, int skin, float scale) {
        Object& gun = Scenes::Active().Instantiate(GunTemplate(kind));
        gun.SetActive(false);
        hero = &SpawnHero(Scenes::Active(), skin, {0, 0.02f, 0});
        hero->transform.SetLocalScale(Vec3{scale});
        inventory = &hero->Add<Kit::InventoryManager>();
        inventory->slots[0].weaponSlotInInspector = {{.weapon = &gun}};
        controller = &AddHeroController(*hero, skin);
        Object& direction = Scenes::Active().CreateObject("Direction", hero);
        direction.transform.SetLocalPosition(kDirectionPoint);
        controller->DirectionObject = &direction;
        rig = &AttachHeroCamera(*hero, *controller, scale > 1);
        Frames(30);
        UntilReady();
        Kit::WeaponController* weapon = inventory->WeaponController.Get();
        EXPECT_NE(weapon, nullptr);
        weapon->Aim(false, false, false);
        Frames(90);
        return *weapon;
    }
    /// Degrees between the muzzle's way and the way from the muzzle to the point the crosshair covers.
    float MuzzleOff(const Kit::WeaponController& weapon, float scale) const {
        const Transform& view = rig->Camera->GetTransform();
        const Vec3 covered = view.Position() + view.Forward() * kCrosshairDistance * scale;
        const Transform& muzzle = weapon.A().AttackSpawnPoint->transform;
        return Angle(covered - muzzle.Position(), muzzle.Forward());
    }

    Kit::CameraController* rig = nullptr;
};

TEST_F(GunAim, TheAimedMuzzlePointsWhereTheCrosshairDoes) {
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
            Destroy(*hero);
            Frames(2);
        }
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
