/*
 * Drives the inventory through injected keys and a pad stick instead of direct calls, and follows
 * the hand weight after a weapon is taken. Input is read as frames run, so every injected change
 * is followed by at least one step before its effect is checked.
 */
#include "InventoryScene.h"

#include "engine/animation/Animator.h"

namespace Wavebreak::InventoryTests {
namespace {

using Engine::Input;

class InventoryInput : public InventoryScene {
protected:
    void SetUp() override {
        InventoryScene::SetUp();
        Input::SetDevices(true, true, false);
        Input::InjectPadPresence(true);
        Template("Rifle");
        Template("Pistol");
        Template("Shotgun");
    }
    // One frame down and one frame up, so that the press and the release are each seen and a later
    // tap counts as a new press.
    void Tap(const char* key) {
        Input::InjectKey(key, true);
        Frames(1);
        Input::InjectKey(key, false);
        Frames(1);
    }
};

TEST_F(InventoryInput, TheWeaponAndDropKeysStepAndDropAndTheHeldWheelPicksBySticks) {
    Spawn({{{"Rifle"}}, {{"Pistol"}}, {}, {{"Shotgun"}}});
    UntilReady();
    Tap("X");
    UntilReady();
    EXPECT_EQ(InHand(), "Pistol") << "next weapon";
    Tap("Q");
    UntilReady();
    EXPECT_EQ(InHand(), "Rifle") << "previous weapon";
    Input::InjectKey("Tab", true);
    Frames(2);
    ASSERT_TRUE(inventory->inventoryIsOpened) << "open while the wheel key is held";
    Input::InjectPad("RightX", 1);
    Frames(2);
    EXPECT_EQ(inventory->currentSlot, 3) << "the stick points right, at slot 3";
    // The stick is centred before the key is let go; the slot already chosen has to survive that.
    Input::InjectPad("RightX", 0);
    Input::InjectKey("Tab", false);
    Frames(2);
    EXPECT_FALSE(inventory->inventoryIsOpened);
    UntilReady();
    EXPECT_EQ(InHand(), "Shotgun");
    Tap("G");
    EXPECT_EQ(inventory->allWeaponsCount, 2) << "dropped";
    UntilReady();
    EXPECT_EQ(InHand(), "Rifle") << "the next one from slot 0 up";
}

TEST_F(InventoryInput, TheHandWeightClimbsOnceAFrameToTwoInThirdPersonThenSettlesAtOne) {
    Spawn({{{"Rifle"}}});
    UntilReady();
    ASSERT_TRUE(inventory->hasWeaponTaken);
    const float start = inventory->currentIKWeight;
    // Thirty frames of 1/60 s should add 0.5; moving once for each layer's pass would add about 1.
    Frames(30);
    // Two animator layers run an IK pass each frame; the weight still moves by one frame time per frame.
    EXPECT_NEAR(inventory->currentIKWeight - start, 0.5f, 0.04f);
    // By now 150 frames, or 2.5 s, have passed: enough to climb to two and drop back to one.
    Frames(120);
    EXPECT_EQ(inventory->currentIKWeight, 1);
    EXPECT_TRUE(controller->GetAnimator()->GetBool("HasWeaponTaken"));
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
