#include "InventoryScene.h"

#include "engine/animation/Animator.h"
#include "kit/items/ShellControll.h"

namespace Wavebreak::InventoryTests {
namespace {

using Mode = Kit::IKHelper::IkDebugMode;

class InventoryEvents : public InventoryScene {};

TEST_F(InventoryEvents, TheShellEventEjectsAShellThatFliesFromTheWeaponsShellPoint) {
    Object& rifle = Template("Rifle");
    Object& shell = Engine::Scenes::Active().CreateObject("Shell");
    shell.SetActive(false);
    auto& attack = rifle.Get<Kit::WeaponController>()->Attacks.front();
    attack.Shell = &shell;
    attack.spawnShellsImmediately = false;
    Spawn({{{"Rifle"}}});
    UntilReady();
    Kit::WeaponController& held = *inventory->WeaponController;
    held.A().ShellPoint = &Engine::Scenes::Active().CreateObject("Ejection", &held.Owner());
    // The clip's event ejects the shell even when the shot itself does not.
    ASSERT_TRUE(hero->SendMessage({.name = "SpawnShell"}));
    const auto shells = Engine::Scenes::Active().FindAllOf<Kit::ShellControll>();
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells.front()->ShellPoint.Get(), held.A().ShellPoint.Get());
}

TEST_F(InventoryEvents, InThePlacementToolsTheHandLayersFollowThePoseBeingEdited) {
    Template("Rifle");
    Spawn({{{"Rifle"}}});
    UntilReady();
    Frames(kReadyFrames);
    Kit::WeaponController& weapon = *inventory->WeaponController;
    Engine::Animator& anim = *controller->GetAnimator();
    ASSERT_GT(anim.LayerCount(), 3);
    weapon.ActiveDebug = true;
    struct Case {
        Mode mode;
        bool normalIkOff, crouchIkOff;
        float handLayer, complementLayer;
        bool Kit::WeaponController::*marked;
    };
    const Case cases[] = {
        {Mode::Aim, false, false, 1, 0.5f, &Kit::WeaponController::hasAimIKChanged},
        {Mode::ObjectDetection, false, false, 1, 0.5f, &Kit::WeaponController::hasWallIKChanged},
        {Mode::Crouch, false, false, 1, 0, &Kit::WeaponController::hasCrouchIKChanged},
        {Mode::Norm, true, false, 0, 1, nullptr},
        {Mode::Crouch, false, true, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        weapon.hasCrouchIKChanged = false;
        weapon.DebugMode = c.mode;
        weapon.Slot().disableIkInNormalState = c.normalIkOff;
        weapon.Slot().disableIkInCrouchState = c.crouchIkOff;
        // The aim and wall poses leave the complement layer as it was.
        anim.SetLayerWeight(3, 0.5f);
        Frames(2);
        EXPECT_FLOAT_EQ(anim.GetLayerWeight(2), c.handLayer);
        EXPECT_FLOAT_EQ(anim.GetLayerWeight(3), c.complementLayer);
        if (c.marked) {
            EXPECT_TRUE(weapon.*c.marked);
        }
        if (c.crouchIkOff) {
            EXPECT_FALSE(weapon.hasCrouchIKChanged);
        }
    }
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
