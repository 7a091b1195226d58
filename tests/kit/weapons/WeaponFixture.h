#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/BodyPartCollider.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts::WeaponTests {

/// A kit enemy that notes the damage it takes.
class EnemyLog : public AIController {
public:
    struct Hit {
        float damage;
        std::string kind;
        int attacker;
    };
    std::vector<Hit> hits;
    void Damage(float damage, std::string_view kind, const Helper::ActorID& attacker) override {
        hits.push_back({damage, std::string(kind), attacker.actorID});
    }
};

/// An inventory that holds one weapon in hand and notes what the weapon asks of it.
class InventoryLog : public CharacterInventory, public WeaponInventory {
public:
    Ref<WeaponController> held;
    Ref<Object> blood;
    std::vector<std::string> parents;
    int grenadesTaken = 0;
    bool PickUpTooltipEnabled() const override { return false; }
    WeaponController* CurrentWeaponController() const override { return held.Get(); }
    Object* BloodProjector() const override { return blood.Get(); }
    void SetCrosshair() override {}
    void SetWeaponAnimations(bool, CharacterHelper::CameraType) override {}
    void ChangeParent(std::string_view where) override { parents.emplace_back(where); }
    void TakeGrenade(bool) override { ++grenadesTaken; }
    void ResetFlashTimeout() override {}
};

/// A HUD that notes the markers and flashes weapons show.
class HudLog : public CharacterHud, public WeaponHud {
public:
    std::vector<Vec3> markers;
    int flashes = 0;
    void ShowFlash() override { ++flashes; }
    void CreateHitMarker(Vec3 from) override { markers.push_back(from); }
};

/// The game's gun: it reports whether it found a target and counts what it was asked.
class GunLog : public Component, public GameWeapon {
public:
    bool target = true;
    int shots = 0, reloads = 0;
    bool Shoot() override {
        ++shots;
        return target;
    }
    void Reload() override { ++reloads; }
};

/// A scene with physics, a first-person shooter whose camera looks along +z from (0, 1.5, 0), and its gun.
/// Characters here are bare records of the controller: disabled, so only their health and links are used.
class WeaponFixture : public testing::Test {
protected:
    void SetUp() override {
        shooter = &NewCharacter("Shooter", {0, 0, 0});
        shooter->TypeOfCamera = CharacterHelper::CameraType::FirstPerson;
        Object& camera = Scenes::Active().CreateObject("Camera");
        camera.transform.SetPosition({0, 1.5f, 0});
        shooter->thisCamera = &camera;
    }

    Controller& NewCharacter(const std::string& name, Vec3 position) {
        Object& body = Scenes::Active().CreateObject(name);
        body.transform.SetPosition(position);
        auto& character = body.Add<Controller>();
        character.SetEnabled(false);
        return character;
    }

    /// A box on the character (or enemy) root that passes hits on through a zone.
    BodyPartCollider& Zone(Object& root, Vec3 position, Vec3 size, BodyPartCollider::BodyPart part, float factor) {
        Object& box = Scenes::Active().CreateObject(root.name + " zone", &root);
        box.transform.SetPosition(position);
        box.Add<BoxCollider>(size);
        auto& zone = box.Add<BodyPartCollider>();
        zone.bodyPart = part;
        zone.damageMultiplayer = factor;
        if (auto* character = root.Get<Controller>()) zone.controller = character;
        if (auto* enemy = root.Get<AIController>()) zone.aiController = enemy;
        return zone;
    }

    Object& Box(const std::string& name, Vec3 position, Vec3 size) {
        Object& box = Scenes::Active().CreateObject(name);
        box.transform.SetPosition(position);
        box.Add<BoxCollider>(size);
        return box;
    }

    /// An inactive object standing in for a template.
    Object& Template(const std::string& name) {
        Object& object = Scenes::Active().CreateObject(name);
        object.SetActive(false);
        return object;
    }

    /// The gun, linked to the shooter, enabled and past its first frame, with one attack whose muzzle stands at
    /// (0, 1.5, 0.5); with `gameGun` the game's gun lies below it.
    WeaponController& Gun(WeaponsHelper::Attack attack, bool gameGun = false) {
        Object& gun = Scenes::Active().CreateObject("Gun");
        gun.SetActive(false);
        Object& muzzle = Scenes::Active().CreateObject("Muzzle", &gun);
        muzzle.transform.SetPosition({0, 1.5f, 0.5f});
        attack.AttackSpawnPoint = &muzzle;
        auto& weapon = gun.Add<WeaponController>();
        weapon.Attacks = {attack};
        weapon.Controller = shooter;
        weapon.isAimEnabled = true;
        weapon.canAttack = true;
        if (gameGun) Scenes::Active().CreateObject("Model", &gun).Add<GunLog>();
        gun.SetActive(true);
        Frames(1);
        Physics::SyncTransforms();
        return weapon;
    }

    /// A bullet attack without scatter.
    static WeaponsHelper::Attack Bullets(int damage) {
        WeaponsHelper::Attack attack;
        for (auto& mode : attack.BulletsSettings) {
            mode.weapon_damage = damage;
            mode.bulletsScatterX = mode.bulletsScatterY = 0;
        }
        return attack;
    }

    InventoryLog& Inventory(WeaponController& held) {
        auto& inventory = shooter->Owner().Add<InventoryLog>();
        inventory.held = &held;
        shooter->inventoryManager = &inventory;
        held.WeaponManager = &inventory;
        return inventory;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }

    static constexpr float kStep = 0.02f;
    Runtime runtime;
    PhysicsWorld world;
    Controller* shooter = nullptr;
};

}  // namespace Halvorn::Brask::Scripts::WeaponTests
