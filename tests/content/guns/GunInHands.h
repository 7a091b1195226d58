#pragma once

#include <gtest/gtest.h>

#include "content/HeroTestScene.h"
#include "content/camera/HeroCamera.h"
#include "content/characters/HeroLooks.h"
#include "content/guns/GunTemplates.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Runtime.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "kit/weapons/ik/HandsIK.h"

namespace Wavebreak {

/// An inventory that holds one gun and runs the hands' IK pass for it as the game's inventory does at full weight:
/// the fingers, then the hands on the live targets with the left pinned to the right. It notes the goals it set,
/// so a test can see how near the solved hands came.
class HandsInventory : public Halvorn::Brask::Scripts::CharacterInventory,
                       public Halvorn::Brask::Scripts::WeaponInventory {
public:
    Engine::Ref<Halvorn::Brask::Scripts::WeaponController> held;
    Engine::Vec3 rightGoal{0}, leftGoal{0};
    float weight = 1;
    /// How many times a pass asks for the finger bends, as a graph with several IK layers does each frame.
    int fingerPasses = 1;

    bool HasAnyWeapon() const override { return true; }
    bool HasActiveWeapon() const override { return held.Get() != nullptr; }
    bool PickUpTooltipEnabled() const override { return false; }
    Halvorn::Brask::Scripts::WeaponController* CurrentWeaponController() const override { return held.Get(); }
    Engine::Object* BloodProjector() const override { return nullptr; }
    void SetCrosshair() override {}
    void SetWeaponAnimations(bool, Halvorn::Brask::Scripts::CharacterHelper::CameraType) override {}
    void ChangeParent(std::string_view) override {}
    void TakeGrenade(bool) override {}
    void ResetFlashTimeout() override {}

protected:
    void OnAnimatorIK(int layer) override {
        namespace Kit = Halvorn::Brask::Scripts;
        Kit::WeaponController* weapon = held.Get();
        if (layer != 0 || !weapon || !weapon->Controller) return;
        const Kit::Controller& character = *weapon->Controller;
        const auto& o = weapon->IkObjects;
        if (!o.RightObject || !o.LeftObject) return;
        for (int i = 0; i < fingerPasses; ++i) Kit::Helper::FingersRotate(&weapon->Slot(), *character.anim, "Weapon");
        Kit::Helper::HandsIK(character, *weapon, o.LeftObject->transform, o.RightObject->transform,
                             character.BodyObjects.LeftHand->transform, character.BodyObjects.RightHand->transform,
                             weight, true);
        rightGoal = o.RightObject->transform.Position();
        leftGoal = o.LeftObject->transform.Position();
    }
};

/// A hero of some skin on a floor with the kit's controller, taking one gun from its template into the hands.
class GunInHands : public testing::Test {
protected:
    void SetUp() override { BuildHeroFloor(world, kFloorSize); }

    /// With `camera` the hero gets its camera rig before its first frame.
    void Spawn(int skin, float scale = 1, bool camera = false) {
        hero = &SpawnHero(Engine::Scenes::Active(), skin, {0, 0.02f, 0});
        hero->transform.SetLocalScale(Engine::Vec3{scale});
        inventory = &hero->Add<HandsInventory>();
        controller = &AddHeroController(*hero);
        controller->characterTag = skin;
        if (camera) rig = &AttachHeroCamera(*hero, *controller, scale > 1);
        Frames(10);
    }
    Halvorn::Brask::Scripts::WeaponController& Take(GunKind kind) {
        namespace Kit = Halvorn::Brask::Scripts;
        Engine::Object& gun = Engine::Scenes::Active().Instantiate(GunTemplate(kind));
        Kit::WeaponsHelper::SetWeaponController(gun, gun, inventory, *controller);
        auto* weapon = gun.Get<Kit::WeaponController>();
        inventory->held = weapon;
        controller->GetAnimator()->SetBool("HasWeaponTaken", true);
        return *weapon;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    Engine::Vec3 RightHand() const { return controller->BodyObjects.RightHand->transform.Position(); }
    Engine::Vec3 LeftHand() const { return controller->BodyObjects.LeftHand->transform.Position(); }

    static constexpr float kFloorSize = 60;
    static constexpr float kStep = 1.0f / 60;
    Engine::Runtime runtime;
    Engine::PhysicsWorld world;
    Engine::AnimationSystem animation;
    Engine::Object* hero = nullptr;
    HandsInventory* inventory = nullptr;
    Halvorn::Brask::Scripts::CameraController* rig = nullptr;
    Halvorn::Brask::Scripts::Controller* controller = nullptr;
};

}  // namespace Wavebreak
