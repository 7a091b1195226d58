/*
 * Covers three points where the inventory meets other systems: an animation event that ejects a
 * shell, the animator's hand layers while a weapon pose is being edited, and the crosshair
 * pictures in the HUD. The tests change the held weapon's attack, slot or debug fields, trigger
 * the inventory by message, by frames or by a direct call, and read the outcome from the scene,
 * the animator or the HUD. Values that belong on the template are set before the hero spawns, the
 * others on the copy in hand.
 */
#include "InventoryScene.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/hud/UIManager.h"
#include "kit/items/ShellControll.h"

namespace Wavebreak::InventoryTests {
namespace {

using Mode = Kit::IKHelper::IkDebugMode;

class InventoryEvents : public InventoryScene {};

TEST_F(InventoryEvents, TheShellEventEjectsAShellThatFliesFromTheWeaponsShellPoint) {
    Object& rifle = Template("Rifle");
    // This object is made without a ShellControll, so the single one found later belongs to the
    // ejected shell.
    Object& shell = Engine::Scenes::Active().CreateObject("Shell");
    shell.SetActive(false);
    auto& attack = rifle.Get<Kit::WeaponController>()->Attacks.front();
    attack.Shell = &shell;
    attack.spawnShellsImmediately = false;
    Spawn({{{"Rifle"}}});
    UntilReady();
    Kit::WeaponController& held = *inventory->WeaponController;
    // Set on the copy in hand, because the point has to be a child of the weapon the hero really
    // holds.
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
        // The flag that the case must raise on the weapon, or null where none is expected.
        bool Kit::WeaponController::*marked;
    };
    // With IK left on, the hand layer has weight 1. Switching it off for the pose being edited
    // reverses the layers: the fourth case edits Norm with the normal IK off and expects 0 on
    // layer 2 and 1 on layer 3. The two Crouch cases differ only in their IK switch.
    const Case cases[] = {
        {Mode::Aim, false, false, 1, 0.5f, &Kit::WeaponController::hasAimIKChanged},
        {Mode::ObjectDetection, false, false, 1, 0.5f, &Kit::WeaponController::hasWallIKChanged},
        {Mode::Crouch, false, false, 1, 0, &Kit::WeaponController::hasCrouchIKChanged},
        {Mode::Norm, true, false, 0, 1, nullptr},
        {Mode::Crouch, false, true, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The third case raises this flag and the last expects it to stay down, so it is cleared
        // before each case.
        weapon.hasCrouchIKChanged = false;
        weapon.DebugMode = c.mode;
        weapon.Slot().disableIkInNormalState = c.normalIkOff;
        weapon.Slot().disableIkInCrouchState = c.crouchIkOff;
        // The aim and wall poses leave the complement layer as it was.
        anim.SetLayerWeight(3, 0.5f);
        // The mode and the switches are picked up by the frame update, not by the assignments
        // above.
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

TEST_F(InventoryEvents, TheCrosshairTakesTheAttacksPartsAndFromAboveTheCursor) {
    Template("Rifle");
    Spawn({{{"Rifle"}}});
    UntilReady();
    auto& ui = dynamic_cast<Kit::UIManager&>(*controller->UIManager).CharacterUI;
    ASSERT_TRUE(ui.topCrosshairPart && ui.middleCrosshairPart);
    auto& outline = ui.middleCrosshairPart->Owner().Add<Engine::Outline>();
    // Off at first, so finding it on afterwards shows that setting a middle picture enabled it.
    outline.SetEnabled(false);
    Kit::WeaponsHelper::Attack& attack = inventory->WeaponController->A();
    const auto picture = [](Engine::Color colour) {
        return Engine::Sprite(Engine::Texture::FromPixels(Engine::Pixels::Filled(2, 2, colour)));
    };
    // One number gives a square part: 40 becomes 40 by 40.
    attack.CrosshairSize = 40;
    attack.UpPart = picture(Engine::kWhite);
    attack.MiddlePart = picture(Engine::kBlack);
    inventory->SetCrosshair();
    EXPECT_EQ(ui.topCrosshairPart->Get<Engine::UiRect>()->size, Engine::Vec2(40, 40));
    EXPECT_EQ(ui.topCrosshairPart->sprite, attack.UpPart);
    EXPECT_FALSE(ui.bottomCrosshairPart->sprite) << "an unset part shows no picture";
    EXPECT_EQ(ui.middleCrosshairPart->sprite, attack.MiddlePart);
    EXPECT_TRUE(outline.Enabled());
    // Seen from above, the middle part shows the camera's cursor picture at 70 by 70, whatever the
    // attack's own size of 40 and its middle picture say.
    controller->TypeOfCamera = Kit::CharacterHelper::CameraType::TopDown;
    controller->CameraParameters.CursorImage = picture(Engine::kWhite);
    inventory->SetCrosshair();
    EXPECT_EQ(ui.middleCrosshairPart->Get<Engine::UiRect>()->size, Engine::Vec2(70, 70));
    EXPECT_EQ(ui.middleCrosshairPart->sprite, controller->CameraParameters.CursorImage);
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
