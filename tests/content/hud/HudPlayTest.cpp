/*
 * Plays a hero with a phone's HUD, from the finger on the screen to its effect in the game. SetUp
 * builds a floor, a hero, a recording inventory and a controller, then steps frames until the
 * controller has a HUD. Inventory buttons are judged by the last call the recorder noted, the
 * character's own buttons by the controller's state. One test sends pointer events straight to the
 * Ui, while the other injects touches through Input, which lets two fingers act at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../HeroControllerInput.h"

#include "content/characters/Hero.h"
#include "content/hud/Hud.h"
#include "content/kit/InputAsset.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

/// Notes what the phone's buttons ask of the inventory, and answers as an inventory holding two guns would.
class RecordingInventory : public Kit::CharacterInventory {
public:
    // Grows in call order and is not cleared between taps. The tests compare its last entry, so
    // repeated or earlier calls do no harm.
    std::vector<std::string> calls;

    // Centre demands that a button be active before it is tapped, so a change to these facts can
    // break the taps below if the HUD hides a button because of it.
    Kit::UIHelper::InventoryButtonFacts ButtonFacts() const override {
        Kit::UIHelper::InventoryButtonFacts facts;
        facts.allWeaponsCount = 2;
        facts.weaponsInCurrentSlot = 1;
        facts.hasWeaponController = true;
        facts.activeAimMode = true;
        facts.attackCount = 2;
        return facts;
    }
    void UIAim() override { calls.emplace_back("UIAim"); }
    void UIReload() override { calls.emplace_back("UIReload"); }
    void UIChangeAttackType() override { calls.emplace_back("UIChangeAttackType"); }
    // The two names tell the argument apart: true is noted as "DropWeapon" and false as "Drop".
    // The button test expects the first, so its button must ask for another weapon to be taken.
    void DropWeapon(bool takeAnother) override { calls.emplace_back(takeAnother ? "DropWeapon" : "Drop"); }
    void UIAttack() override { calls.emplace_back("UIAttack"); }
    void UIEndAttack() override { calls.emplace_back("UIEndAttack"); }
    void UIInventory() override { calls.emplace_back("UIInventory"); }
    void UIActivateInventory() override { calls.emplace_back("UIActivateInventory"); }
    void UIDeactivateInventory() override { calls.emplace_back("UIDeactivateInventory"); }
    void UIPickUp() override { calls.emplace_back("UIPickUp"); }
    void WeaponUp() override { calls.emplace_back("WeaponUp"); }
    void WeaponDown() override { calls.emplace_back("WeaponDown"); }
};

/// The first hero on a floor, playing as on a phone in a scene without a HUD, on a 1280 by 720 screen.
class HudPlayTest : public testing::Test {
protected:
    void SetUp() override {
        Ui::Reset();
        // The screen, the Ui and the input get the same size, so a point read from a button's
        // ScreenRect can be used unchanged as a touch position.
        Screen::SetSize(kScreen.x, kScreen.y);
        Ui::SetScreenSize(kScreen);
        Input::SetDrawableSize(kScreen.x, kScreen.y);
        Layers::Define(kCharacterLayer, "Character");
        world.IgnoreLayerCollision(kCharacterLayer, kCharacterLayer);
        auto settings = MakeInputAsset();
        // Set before the settings are registered, so whoever loads the resource finds it already
        // on.
        settings->mobileDebug = true;
        Resources::Add<Kit::ProjectSettings>(Kit::ProjectSettings::kResourceName, settings);
        // Must come before the first frame, because the scene has no HUD and the controller makes
        // its own from the registered resource.
        RegisterHud();
        Object& floor = Scenes::Active().CreateObject("Floor");
        // A box of height 1 centred at -0.5 has its top at 0, and the hero starts 0.02 above it.
        floor.transform.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>(Vec3{60, 1, 60});
        Object& hero = SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0});
        auto& animator = *hero.Get<Animator>();
        inventory = &hero.Add<RecordingInventory>();
        controller = &hero.Add<Kit::Controller>();
        controller->characterAnimatorController = HeroRigOf(0).graph;
        // The body parts are wired by hand from the animator's bones, before the first frame is
        // stepped.
        controller->BodyObjects.Hips = &animator.GetBoneTransform(HumanBone::Hips)->Owner();
        controller->BodyObjects.TopBody = &animator.GetBoneTransform(HumanBone::Spine)->Owner();
        controller->BodyObjects.Head = &animator.GetBoneTransform(HumanBone::Head)->Owner();
        Frames(20);
        // The cast gives null when the controller has made no HUD or one of another type, so each
        // test asserts hud before using it.
        hud = dynamic_cast<Kit::UIManager*>(controller->UIManager.Get());
    }
    void TearDown() override { Ui::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0f / 60);
    }
    // A missing button fails the test and gives a point outside the screen, so the caller's press
    // lands on nothing instead of following a null pointer. A button that is found but hidden also
    // fails, yet its real centre is still returned.
    Vec2 Centre(std::string_view button) const {
        const Object* found = hud->Owner().Find(std::string("MobileButtons/") + std::string(button));
        EXPECT_TRUE(found && found->ActiveInHierarchy()) << button;
        return found ? found->Get<UiRect>()->ScreenRect().Centre() : Vec2{-1, -1};
    }
    // The frame between press and release lets code that runs once per frame see the button held
    // before it is let go.
    void Tap(std::string_view button) {
        const Vec2 at = Centre(button);
        Ui::PointerDown(kFinger, at);
        Frames(1);
        Ui::PointerUp(kFinger, at);
        Frames(1);
    }

    static constexpr IVec2 kScreen{1280, 720};
    static constexpr int kCharacterLayer = 9;
    static constexpr int kFinger = 4;
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    TestKeyboard keyboard;  // The input devices the touches come through.
    // These three point to components owned by scene objects. They are borrowed, filled in by
    // SetUp, and must not be deleted here.
    RecordingInventory* inventory = nullptr;
    Kit::Controller* controller = nullptr;
    Kit::UIManager* hud = nullptr;
};

TEST_F(HudPlayTest, AHeroWithoutAHudBringsOneAndItsButtonsFireTheirOperations) {
    ASSERT_TRUE(hud) << "made from the resource";
    EXPECT_EQ(hud->Owner().name, "UI Manager");
    EXPECT_TRUE(hud->UIButtonsMainObject->ActiveInHierarchy());
    ASSERT_TRUE(hud->leftScopeTextureFill && hud->rightScopeTextureFill);
    EXPECT_EQ(hud->leftScopeTextureFill->Owner().Parent(), hud->CharacterUI.aimPlaceholder->Owner().Parent());
    EXPECT_FALSE(hud->CharacterUI.aimPlaceholder->Owner().ActiveSelf());
    EXPECT_FALSE(hud->CharacterUI.hitMarkers.at(0)->Owner().ActiveSelf());
    const std::pair<const char*, const char*> inventoryButtons[] = {
        {"AimBtn", "UIAim"},
        {"ReloadBtn", "UIReload"},
        {"AttackModeBtn", "UIChangeAttackType"},
        {"DropWeaponBtn", "DropWeapon"},
        {"PickUpBtn", "UIPickUp"},
        {"PrevWeaponBtn", "WeaponDown"},
        {"NextWeaponBtn", "WeaponUp"},
    };
    for (auto [button, call] : inventoryButtons) {
        Tap(button);
        ASSERT_FALSE(inventory->calls.empty()) << button;
        // Neighbouring rows of the table name different calls, so a dead button would leave the
        // previous row's name last and fail here.
        EXPECT_EQ(inventory->calls.back(), call) << button;
    }
    // The fire button, and the wheel's as the game's settings have it, act on press and on release.
    for (auto [button, down, up] : {std::tuple{"AttackBtn", "UIAttack", "UIEndAttack"},
                                    std::tuple{"WheelBtn", "UIActivateInventory", "UIDeactivateInventory"}}) {
        const Vec2 at = Centre(button);
        Ui::PointerDown(kFinger, at);
        // The press is held for two frames, so this also shows that no different call follows it
        // while the finger stays down.
        Frames(2);
        EXPECT_EQ(inventory->calls.back(), down);
        Ui::PointerUp(kFinger, at);
        Frames(1);
        EXPECT_EQ(inventory->calls.back(), up);
    }
    // And the character's own buttons.
    Tap("MovementBtn");
    EXPECT_EQ(controller->movementType, Kit::CharacterHelper::MovementType::AllDirections);
    Tap("CrouchBtn");
    EXPECT_TRUE(controller->isCrouch);
    // The same button toggles: the first tap crouches and the second must stand the hero up again.
    Tap("CrouchBtn");
    EXPECT_FALSE(controller->isCrouch);
    // Half a second passes between leaving the crouch and asking for the jump.
    Frames(30);
    Tap("JumpBtn");
    EXPECT_TRUE(controller->isJump);
    // Damage shows on the panel.
    controller->Damage(80);
    // The numbers rest on a full health of 100: 100 - 80 leaves 20, and 20 / 100 fills the bar to
    // 0.2. No frame is stepped after the damage, so the panel must change within that call.
    EXPECT_EQ(hud->CharacterUI.Health->Text(), "20");
    EXPECT_NEAR(hud->CharacterUI.HealthBar->FillAmount(), 0.2f, 1e-5f);
    EXPECT_TRUE(hud->CharacterUI.bloodSplatter->Owner().ActiveInHierarchy());
    EXPECT_GT(hud->CharacterUI.bloodSplatter->color.a, 0.3f);
}

TEST_F(HudPlayTest, TheStickMovesTheHeroWhileAnotherFingerHoldsFire) {
    ASSERT_TRUE(hud);
    const Vec2 fire = Centre("AttackBtn");
    // The push is 130 pixels straight up. With x unchanged, the direction should have almost no
    // sideways part.
    const Vec2 grab{220, 160}, pushed{220, 290};
    const Vec3 start = controller->GetTransform().Position();
    // Both fingers land before the same frame, under separate ids, so the stick and the fire
    // button must each keep track of their own finger.
    Input::InjectTouch(1, TouchPhase::Began, fire.x, fire.y);
    Input::InjectTouch(2, TouchPhase::Began, grab.x, grab.y);
    Frames(1);
    Input::InjectTouch(2, TouchPhase::Moved, pushed.x, pushed.y);
    Frames(1);
    EXPECT_GT(controller->directionVector.z, 0.9f) << "pushed up by more than the stick's travel";
    EXPECT_NEAR(controller->directionVector.x, 0, 0.01f);
    EXPECT_GT(hud->moveStick->Get<UiRect>()->ScreenPosition().y, grab.y) << "the thumb follows the finger";
    Frames(60);
    EXPECT_GT(Length(controller->GetTransform().Position() - start), 1.0f) << "a second of running";
    // Nothing was injected for finger 1 since it landed. Had the stick's finger ended its hold,
    // "UIEndAttack" would be the last entry.
    EXPECT_EQ(inventory->calls.back(), "UIAttack") << "the other finger still holds fire";
    // The stick is released first, while fire is still held, so the hero's stop is checked apart
    // from the end of the attack.
    Input::InjectTouch(2, TouchPhase::Ended, pushed.x, pushed.y);
    Frames(1);
    EXPECT_EQ(controller->directionVector, Vec3(0, 0, 0));
    Input::InjectTouch(1, TouchPhase::Ended, fire.x, fire.y);
    Frames(1);
    EXPECT_EQ(inventory->calls.back(), "UIEndAttack");
}

}  // namespace
}  // namespace Wavebreak
