#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../HeroTestScene.h"

#include "content/hud/Hud.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Wavebreak::InventoryTests {

namespace Kit = Halvorn::Brask::Scripts;
using Engine::Object;
using Type = Kit::WeaponsHelper::TypeOfAttack;

/// What one slot of the hero's template carries: weapon templates by name, and the bare hands.
struct SlotConfig {
    std::vector<std::string> weapons;
    bool fist = false;
};

/// The first hero on a floor with the level HUD, the kit's controller, its camera rig and an inventory whose
/// template slots hold inactive weapon templates made here.
class InventoryScene : public testing::Test {
protected:
    void SetUp() override {
        BuildHeroFloor(world, kFloorSize);
        RegisterHud();
    }

    /// An inactive weapon template with a box collider, a picture and one attack of that kind.
    Object& Template(const std::string& name, Type type = Type::Bullets, float ammo = 12, int weight = 5) {
        Object& weapon = Engine::Scenes::Active().CreateObject(name);
        weapon.SetActive(false);
        weapon.Add<Engine::BoxCollider>(Engine::Vec3{0.1f, 0.1f, 0.5f});
        auto& controller = weapon.Add<Kit::WeaponController>();
        controller.Attacks.front().AttackType = type;
        controller.Attacks.front().inventoryAmmo = ammo;
        controller.weaponWeight = weight;
        controller.weaponImage = Engine::Texture::FromPixels(Engine::Pixels::Filled(2, 2, Engine::kWhite));
        templates.push_back(&weapon);
        return weapon;
    }

    Object* Find(const std::string& name) const {
        for (Object* weapon : templates)
            if (weapon->name == name) return weapon;
        return nullptr;
    }

    /// Spawns the hero with those slots and runs it until its first weapon is taken.
    void Spawn(const std::vector<SlotConfig>& config, int frames = 30) {
        hero = &SpawnHero(Engine::Scenes::Active(), 0, {0, 0.02f, 0});
        inventory = &hero->Add<Kit::InventoryManager>();
        for (size_t slot = 0; slot < config.size(); ++slot) {
            auto& configured = inventory->slots[slot].weaponSlotInInspector;
            configured.clear();
            for (const std::string& name : config[slot].weapons) configured.push_back({.weapon = Find(name)});
            if (config[slot].fist) configured.push_back({.fistAttack = true});
        }
        controller = &AddHeroController(*hero);
        AttachHeroCamera(*hero, *controller, false);
        Frames(frames);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    /// Runs until the weapon in hand may attack (or the hands are empty), at most two seconds.
    void UntilReady() {
        for (int i = 0; i < kReadyFrames; ++i) {
            if (!inventory->WeaponController || inventory->WeaponController->canAttack) return;
            Frames(1);
        }
    }
    /// The name of the weapon in hand, or "hands".
    std::string InHand() const {
        return inventory->WeaponController ? inventory->WeaponController->Owner().name : "hands";
    }

    static constexpr float kStep = 1.0f / 60;
    static constexpr float kFloorSize = 60;
    static constexpr int kReadyFrames = 120;
    Engine::Runtime runtime;
    Engine::PhysicsWorld world;
    Engine::AnimationSystem animation;
    Engine::Input input;
    std::vector<Object*> templates;
    Object* hero = nullptr;
    Kit::InventoryManager* inventory = nullptr;
    Kit::Controller* controller = nullptr;
};

}  // namespace Wavebreak::InventoryTests
