#pragma once

#include "../inventory/InventoryScene.h"

#include "content/camera/HeroCamera.h"
#include "content/guns/GunGrip.h"
#include "content/guns/GunTemplates.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "kit/camera/CameraController.h"

namespace Wavebreak::InventoryTests {

/// The upper body turns this point toward the crosshair, as on the game's hero.
constexpr Engine::Vec3 kDirectionPoint{0, 1.3f, 0};
constexpr float kTitanScale = 5;
/// The crosshair's mark this far out, in metres of the default body (a titan's lies five times as far).
constexpr float kCrosshairDistance = 20;
constexpr int kSettleFrames = 90;

/// A hero set up as the game sets up the player (its upper body turning about the direction point toward the
/// camera's look point), with one gun in its inventory.
class GunAim : public InventoryScene {
protected:
    /// The hero of `skin` with one gun in its first slot, taken into the hands.
    Kit::WeaponController& Hold(GunKind kind, int skin, float scale) {
        Object& gun = Engine::Scenes::Active().Instantiate(GunTemplate(kind));
        gun.SetActive(false);
        hero = &SpawnHero(Engine::Scenes::Active(), skin, {0, 0.02f, 0});
        hero->transform.SetLocalScale(Engine::Vec3{scale});
        inventory = &hero->Add<Kit::InventoryManager>();
        inventory->slots[0].weaponSlotInInspector = {{.weapon = &gun}};
        controller = &AddHeroController(*hero, skin);
        Object& direction = Engine::Scenes::Active().CreateObject("Direction", hero);
        direction.transform.SetLocalPosition(kDirectionPoint);
        controller->DirectionObject = &direction;
        rig = &AttachHeroCamera(*hero, *controller, scale > 1);
        Frames(30);
        UntilReady();
        Kit::WeaponController* weapon = inventory->WeaponController.Get();
        EXPECT_NE(weapon, nullptr);
        return *weapon;
    }
    /// The same, aimed and settled.
    Kit::WeaponController& AimWith(GunKind kind, int skin, float scale) {
        Kit::WeaponController& weapon = Hold(kind, skin, scale);
        weapon.Aim(false, false, false);
        Frames(kSettleFrames);
        return weapon;
    }
    /// Degrees between the muzzle's way and the way from the muzzle to the point the crosshair covers.
    float MuzzleOff(const Kit::WeaponController& weapon, float scale) const {
        const Engine::Transform& view = rig->Camera->GetTransform();
        const Engine::Vec3 covered = view.Position() + view.Forward() * kCrosshairDistance * scale;
        const Engine::Transform& muzzle = weapon.A().AttackSpawnPoint->transform;
        return Engine::Angle(covered - muzzle.Position(), muzzle.Forward());
    }

    /// How far the left palm stands from where the gun's pose puts it, in metres of the default body.
    float LeftPalmOff(const Kit::WeaponController& weapon, GunKind kind, const HeroLook& look, float scale) const {
        const Engine::Vec3 palm = controller->BodyObjects.LeftHand->transform.TransformPoint(GunPalmPoint(look));
        return Engine::Distance(palm, weapon.GetTransform().TransformPoint(GunLeftHold(kind, look))) / scale;
    }

    Kit::CameraController* rig = nullptr;
};

}  // namespace Wavebreak::InventoryTests
