#pragma once

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/weapons/WeaponController.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/guns/Weapon.h"
#include "world/player/Player.h"

namespace Wavebreak::GunTests {

/// A runtime with physics and an empty profile, in which guns lie as in a level: a kit weapon object with its
/// (disabled) weapon controller and a muzzle 0.5 m ahead at 1.5 m, and the model below it with the game's gun, a
/// solid box, a kinematic body and a pick-up trigger.
class GunWorld : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        PlayerUpdate::ClearProfile();
    }
    void TearDown() override {
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
    }
    Weapon& Gun(Vec3 at, WeaponType type = WeaponType::Pistol) {
        Object& kit = Scenes::Active().CreateObject("Gun");
        kit.SetActive(false);
        kit.transform.SetPosition(at);
        Object& muzzle = Scenes::Active().CreateObject("Muzzle", &kit);
        muzzle.transform.SetLocalPosition({0, 1.5f, 0.5f});
        auto& controller = kit.Add<Halvorn::Brask::Scripts::WeaponController>();
        controller.Attacks[0].AttackSpawnPoint = &muzzle;
        controller.SetEnabled(false);
        Object& model = Scenes::Active().CreateObject("Model", &kit);
        model.Add<BoxCollider>(Vec3{0.1f, 0.2f, 0.3f});
        model.Add<SphereCollider>(1.0f).SetTrigger(true);
        model.Add<Rigidbody>().isKinematic = true;
        Weapon& weapon = model.Add<Weapon>();
        weapon.type = type;
        kit.SetActive(true);
        return weapon;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

    static constexpr float kStep = 0.02f;
    Runtime runtime;
    PhysicsWorld world;
    MemoryPreferences store;
};

}  // namespace Wavebreak::GunTests
