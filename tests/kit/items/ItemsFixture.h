#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"
#include "kit/items/PickupItem.h"

namespace Halvorn::Brask::Scripts::ItemTests {

/// An inventory that notes what pick-ups ask of it. Like the real one, it takes an item that its character walks
/// into, when the item allows that.
class InventoryLog : public CharacterInventory {
public:
    std::vector<int> activated, selected;
    bool holdsWeapon = false;
    bool HasAnyWeapon() const override { return holdsWeapon; }
    void ActivateWeapon(int slot, bool, bool) override { activated.push_back(slot); }
    void SelectWeaponInInventory(int slot) override { selected.push_back(slot); }

protected:
    void OnTriggerEnter(Collider& other) override {
        auto* item = other.Get<PickupItem>();
        if (item && item->Enabled() && item->method != PickupItem::PickUpMethod::Raycast) item->PickUpObject(Owner());
    }
};

/// A scene with physics and a player: a character capsule tagged "Player", standing at the origin, with a right
/// hand. The controller is a bare record (disabled): only its links and health are used.
class ItemsFixture : public testing::Test {
protected:
    void SetUp() override {
        Object& body = Scenes::Active().CreateObject("Player");
        body.tag = "Player";
        body.Add<CharacterController>();
        character = &body.Add<Controller>();
        character->SetEnabled(false);
        character->BodyObjects.RightHand = &Scenes::Active().CreateObject("RightHand", &body);
        inventory = &body.Add<InventoryLog>();
        character->inventoryManager = inventory;
    }

    Object& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        Object& box = Scenes::Active().CreateObject(name);
        box.transform.SetPosition(position);
        box.Add<BoxCollider>(size).SetTrigger(trigger);
        return box;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    /// Steps until that many seconds have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

    static constexpr float kStep = 0.02f;
    Runtime runtime;
    PhysicsWorld world;
    Controller* character = nullptr;
    InventoryLog* inventory = nullptr;
};

}  // namespace Halvorn::Brask::Scripts::ItemTests
