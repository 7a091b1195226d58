/*
 * Checks the rig's placement, aim and look on a live hero, driven by injected input and direct
 * calls. SetUp lays only the floor; each test calls Spawn, which fixes scale, weapon and camera
 * mode before the rig is attached and then waits half a second. Distances are mostly taken from
 * the hero's head, and because the hero starts at the origin facing +z, behind it is negative z
 * and its right is positive x. Tests that spawn more than once destroy the hero and step a frame
 * between rounds.
 */
#include <gtest/gtest.h>

#include "content/HeroTestScene.h"

#include "content/camera/HeroCamera.h"
#include "content/hud/Hud.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "kit/camera/CameraController.h"
#include "kit/camera/CameraPlayerHook.h"
#include "kit/hud/UIManager.h"
#include "kit/weapons/WeaponController.h"

namespace Wavebreak {
namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::CameraController;
using Halvorn::Brask::Scripts::Controller;
using Halvorn::Brask::Scripts::WeaponController;
using CameraType = Halvorn::Brask::Scripts::CharacterHelper::CameraType;

constexpr float kStep = 1.0f / 60;
constexpr float kTitanScale = 5;

/// An inventory holding one weapon in hand, whose controller stays on a hidden object so that only its settings
/// count.
class TestInventory : public Halvorn::Brask::Scripts::CharacterInventory,
                      public Halvorn::Brask::Scripts::WeaponInventory {
public:
    TestInventory() {
        Object& holder = Scenes::Active().CreateObject("Weapon");
        holder.SetActive(false);
        weapon = &holder.Add<WeaponController>();
    }
    Halvorn::Brask::Scripts::UIHelper::InventoryButtonFacts ButtonFacts() const override {
        return {.weaponsInCurrentSlot = 1, .hasWeaponController = true};
    }
    bool HasAnyWeapon() const override { return true; }
    bool HasActiveWeapon() const override { return true; }
    bool PickUpTooltipEnabled() const override { return false; }
    WeaponController* CurrentWeaponController() const override { return weapon; }
    Object* BloodProjector() const override { return nullptr; }
    void SetCrosshair() override {}
    void SetWeaponAnimations(bool, CameraType) override {}
    void ChangeParent(std::string_view) override {}
    void TakeGrenade(bool) override {}
    void ResetFlashTimeout() override {}

    WeaponController* weapon = nullptr;
};

/// The first hero on a floor with the kit's controller and its camera rig, standing at the origin facing +z.
class HeroCamera : public testing::Test {
protected:
    void SetUp() override { BuildHeroFloor(world, kFloorSize); }

    void Spawn(CameraType mode = CameraType::ThirdPerson, bool titan = false, bool armed = false) {
        hero = &SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0});
        if (titan) hero->transform.SetLocalScale(Vec3{kTitanScale});
        if (armed) inventory = &hero->Add<TestInventory>();
        controller = &AddHeroController(*hero);
        // Set before the rig is attached, so the rig meets a controller already in the mode the
        // test asked for.
        controller->TypeOfCamera = mode;
        rig = &AttachHeroCamera(*hero, *controller, titan);
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    Vec3 Head() const { return controller->BodyObjects.Head->transform.Position(); }
    Vec3 CameraAt() const { return rig->GetTransform().Position(); }
    Camera& View() const { return *rig->Camera; }
    /// Where the head shows on the screen, from (0, 0) at the lower left to (1, 1).
    Vec3 HeadOnScreen() const { return View().WorldToViewportPoint(Head()); }

    static constexpr float kFloorSize = 200;
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    Input input;
    Object* hero = nullptr;
    TestInventory* inventory = nullptr;
    Controller* controller = nullptr;
    CameraController* rig = nullptr;
};

TEST_F(HeroCamera, ThirdPersonStandsBehindTheRightShoulderAndKeepsTheHeroInView) {
    Spawn();
    ASSERT_EQ(controller->CameraController.Get(), rig) << "the controller found the rig under its own transform";
    ASSERT_NE(rig->MainCamera(), nullptr);
    EXPECT_EQ(rig->MainCamera()->Owner().name, "Camera <-> Hero");
    const Vec3 offset = CameraAt() - Head();
    EXPECT_LT(offset.z, -1.5f) << "behind the hero";
    EXPECT_GT(offset.x, 0.2f) << "over the right shoulder";
    EXPECT_GT(offset.y, 0) << "above the head, looking down";
    const Vec3 screen = HeadOnScreen();
    EXPECT_GT(screen.z, 0) << "the head is in front of the camera";
    EXPECT_NEAR(screen.x, 0.5f, 0.2f);
    EXPECT_NEAR(screen.y, 0.5f, 0.25f);
    EXPECT_FALSE(rig->cameraOcclusion);
    const Vec3 aim = rig->BodyLookAtPoint()->Position() - Head();
    EXPECT_GT(aim.z, 3) << "the body-aim point lies ahead, along the view";
}

TEST_F(HeroCamera, AWallBehindTheHeroPullsTheCameraInFrontOfItAndLetsItGoWhenRemoved) {
    Spawn();
    const float clearDistance = Length(CameraAt() - Head());
    Object& wall = Scenes::Active().CreateObject("Wall");
    // The wall is 0.2 thick and its centre lies 1.2 behind the head, so its near face is 1.1
    // behind; a camera further back than that would be cut off from the hero.
    wall.transform.SetPosition({0, 1.5f, Head().z - 1.2f});
    wall.Add<BoxCollider>(Vec3{10, 3, 0.2f});
    Frames(60);
    EXPECT_TRUE(rig->cameraOcclusion);
    // A larger currentDistance means a nearer camera: it rises here while the measured length to
    // the head falls.
    EXPECT_GT(rig->currentDistance, rig->CameraOffset.Distance + 0.5f);
    EXPECT_GT(CameraAt().z, wall.transform.Position().z + 0.1f) << "the camera stays on the hero's side of the wall";
    EXPECT_LT(Length(CameraAt() - Head()), clearDistance - 0.5f);
    Destroy(wall);
    Frames(120);
    EXPECT_FALSE(rig->cameraOcclusion);
    EXPECT_NEAR(rig->currentDistance, rig->CameraOffset.Distance, 0.05f);
    EXPECT_NEAR(rig->currentOffsetX, rig->CameraOffset.tpCameraOffsetX, 0.05f) << "back over the shoulder";
    EXPECT_NEAR(Length(CameraAt() - Head()), clearDistance, 0.1f);
}

TEST_F(HeroCamera, AimingEasesTheOffsetsAndFieldOfViewAndBack) {
    Spawn();
    const float normalFov = View().fieldOfView;
    const float normalReach = Length(CameraAt() - Head());
    // Aim is a toggle: this call starts aiming and the same call below ends it. Each side gets a
    // second and a half to ease.
    rig->Aim();
    EXPECT_TRUE(controller->anim->GetBool("Aim"));
    Frames(90);
    EXPECT_NEAR(View().fieldOfView, controller->CameraParameters.tpAimDepth, 0.5f);
    EXPECT_NEAR(rig->CameraOffset.Distance, rig->CameraOffset.aimDistance, 0.1f);
    EXPECT_LT(Length(CameraAt() - Head()), normalReach - 0.5f) << "the aim brings the camera closer";
    rig->Aim();
    Frames(90);
    EXPECT_NEAR(View().fieldOfView, normalFov, 0.5f);
    // Aiming moves Distance itself, so the return is checked against normDistance, which keeps the
    // resting value.
    EXPECT_NEAR(rig->CameraOffset.Distance, rig->CameraOffset.normDistance, 0.1f);
}

TEST_F(HeroCamera, AWeaponsAimingSpeedQuickensTheZoomAndItsAimShowsTheCrosshair) {
    // Registered before the hero is spawned, because the character takes its copy of the HUD while
    // being set up.
    RegisterHud();
    struct Case {
        bool armed;
        float rate;  ///< Of the field of view's easing, per second.
    };
    for (const Case& c : {Case{false, 10}, Case{true, 20}}) {
        SCOPED_TRACE(c.armed ? "with a weapon of aiming speed 2" : "bare-handed");
        Spawn(CameraType::ThirdPerson, false, c.armed);
        if (c.armed) inventory->weapon->aimingSpeed = 2;
        auto* hud = dynamic_cast<Halvorn::Brask::Scripts::UIManager*>(controller->UIManager.Get());
        ASSERT_NE(hud, nullptr) << "the character copied the HUD";
        Object& crosshair = hud->CharacterUI.crosshairMainObject->Owner();
        EXPECT_FALSE(crosshair.ActiveSelf()) << "not aiming";
        const float start = View().fieldOfView;
        rig->Aim();
        // Exactly one frame, since the check expects a single step of rate / 60 of the gap. From
        // 60 to 30 degrees, a rate of 10 would give 60 - 30 / 6 = 55 and a rate of 20 would give
        // 50.
        Frames(1);
        const float aimed = controller->CameraParameters.tpAimDepth;
        EXPECT_NEAR(View().fieldOfView, start + (aimed - start) * c.rate * kStep, 0.01f);
        EXPECT_EQ(crosshair.ActiveSelf(), c.armed) << "a crosshair only for a weapon";
        Destroy(*hero);
        Frames(1);
    }
}

TEST_F(HeroCamera, MouseLookTurnsThePivotAndClampsThePitch) {
    Spawn();
    const float yaw = rig->mouseX;
    Input::InjectMouseMove(200, 0);
    Frames(1);
    // One frame of mouse travel is scaled by sensitivity over 20: at a sensitivity of 2, a travel
    // of 200 would turn the yaw by 20 degrees.
    EXPECT_NEAR(rig->mouseX, yaw + 200 * rig->currentSensitivityX / 20, 0.01f);
    // Downward travel is negative and raises mouseY, so tpXLimitMax is the lower end of the view.
    // The moves keep pressing against it, and the value must rest on the limit itself.
    for (int i = 0; i < 30; ++i) {
        Input::InjectMouseMove(0, -400);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(rig->mouseY, controller->CameraParameters.tpXLimitMax) << "looking down stops at the limit";
}

// A page that frees the pointer is being clicked: moving to its buttons must not swing the view behind it.
TEST_F(HeroCamera, AFreedPointerDoesNotTurnTheView) {
    Spawn();
    const Vec2 look{rig->mouseX, rig->mouseY};
    // The hold spans the whole move, from before it is injected until its frames have run, and the
    // look must then match exactly. It has to be released again, or the second move would be
    // ignored too.
    Cursor::HoldFree();
    Input::InjectMouseMove(300, -150);
    Frames(2);
    Cursor::ReleaseFree();
    EXPECT_EQ((Vec2{rig->mouseX, rig->mouseY}), look);
    Input::InjectMouseMove(300, 0);
    Frames(1);
    EXPECT_GT(rig->mouseX, look.x) << "the look returns with the pointer";
}

TEST_F(HeroCamera, WhilePausedByTimeTheLookIsReadButNothingIsPlaced) {
    Spawn();
    const Vec3 pivot = rig->MainCamera()->Position();
    const float yaw = rig->mouseX;
    // The time scale is global, so it goes back to 1 before anything is checked. At zero the
    // frames still run: the yaw gathers the mouse travel while the pivot stays at the same
    // position.
    Time::SetTimeScale(0);
    Input::InjectMouseMove(200, 0);
    Frames(3);
    Time::SetTimeScale(1);
    EXPECT_GT(rig->mouseX, yaw + 5);
    EXPECT_EQ(rig->MainCamera()->Position(), pivot);
}

/// The game's hero as the rig sees it: an enemy held under the crosshair, and the follow camera's target.
class TestPlayer : public Halvorn::Brask::Scripts::CameraPlayerHook {
public:
    Object* enemy = nullptr;
    Transform* followed = nullptr;
    Object* EnemyObjInCrosshair() const override { return enemy; }
    void ClearEnemyInCrosshair() override { enemy = nullptr; }
    void FollowWithVirtualCamera(Transform& target) override { followed = &target; }
    void HideVirtualCamera() override { followed = nullptr; }
};

TEST_F(HeroCamera, AnEnemyHeldByTheGameDrawsTheBodyAimUntilTheLookTurns) {
    Spawn();
    // The hook joins the hero after the rig was attached, so the rig has to find it later than at
    // set-up.
    auto& player = hero->Add<TestPlayer>();
    Object& enemy = Scenes::Active().CreateObject("Enemy");
    enemy.transform.SetPosition({3, 1, 8});
    enemy.Add<BoxCollider>(Vec3{1, 2, 1});
    player.enemy = &enemy;
    Frames(2);
    EXPECT_LT(Length(rig->BodyLookAtPoint()->Position() - Vec3{3, 1, 8}), 0.01f);
    EXPECT_EQ(player.followed, rig->BodyLookAtPoint());
    Input::InjectMouseMove(40, 0);
    // Letting go and re-aiming are checked a frame apart: the first frame with the turned look
    // clears the enemy, and the aim point is looked at only after the second.
    Frames(1);
    EXPECT_EQ(player.enemy, nullptr) << "a turn of the look lets the enemy go";
    Frames(1);
    EXPECT_GT(Length(rig->BodyLookAtPoint()->Position() - Vec3{3, 1, 8}), 1) << "the aim point follows the view again";
}

TEST_F(HeroCamera, TheViewButtonMovesTheCameraOntoTheEyeAndBackBehind) {
    Spawn();
    // Without top-down the second press leads from first person back to third. With Spawn's 30
    // frames the 45 below make 1.25 seconds, past the button's wait.
    controller->CameraParameters.activeTD = false;
    Frames(45);  // the view button waits a second after the set-up and after each change
    const float behind = Length(CameraAt() - Head());
    auto pressView = [&] {
        Input::InjectKey("V", true);
        Frames(1);
        Input::InjectKey("V", false);
    };
    pressView();
    EXPECT_EQ(controller->TypeOfCamera, CameraType::FirstPerson);
    EXPECT_FALSE(rig->setCameraType) << "moving into first person";
    Frames(90);
    EXPECT_TRUE(rig->setCameraType);
    EXPECT_LT(Length(CameraAt() - rig->CameraPosition->transform.Position()), 0.01f);
    Frames(30);
    pressView();
    EXPECT_EQ(controller->TypeOfCamera, CameraType::ThirdPerson);
    Frames(120);
    EXPECT_TRUE(rig->setCameraType);
    EXPECT_NEAR(Length(CameraAt() - Head()), behind, 0.3f);
}

TEST_F(HeroCamera, FirstPersonSitsOnTheEyePointAndClampsThePitch) {
    Spawn(CameraType::FirstPerson);
    ASSERT_TRUE(rig->CameraPosition);
    EXPECT_EQ(rig->CameraPosition->Parent(), controller->BodyObjects.Head.Get()) << "the eye rides on the head";
    EXPECT_LT(Length(CameraAt() - rig->CameraPosition->transform.Position()), 0.01f);
    // First person clamps its pitch on _mouseAbsolute, where upward travel raises the value; in
    // third person it is downward travel that raises mouseY.
    for (int i = 0; i < 40; ++i) {
        Input::InjectMouseMove(0, 500);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(rig->_mouseAbsolute.y, rig->maxMouseAbsolute);
    const float up = rig->GetTransform().Forward().y;
    EXPECT_GT(up, 0.5f) << "the view points up";
    // Twice as many moves as on the way up, because the pitch now has to cross the whole range
    // from one limit to the other.
    for (int i = 0; i < 80; ++i) {
        Input::InjectMouseMove(0, -500);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(rig->_mouseAbsolute.y, rig->minMouseAbsolute);
    EXPECT_LT(rig->GetTransform().Forward().y, -0.5f) << "the view points down";
    EXPECT_LT(Length(CameraAt() - rig->CameraPosition->transform.Position()), 0.01f) << "still on the eye";
}

TEST_F(HeroCamera, BobbingCurvesExistAtSetUpAndWalkingSwaysTheFirstPersonView) {
    Spawn(CameraType::FirstPerson);
    for (const Curve* curve : {&rig->fpIdleCurve, &rig->fpWalkCurve, &rig->fpRunCurve, &rig->fpCrouchCurve})
        EXPECT_EQ(curve->Keys().size(), 3u);
    EXPECT_EQ(rig->currentCurve, &rig->fpIdleCurve);
    Input::InjectKey("W", true);
    // Start values that the first sample replaces, whatever it is.
    float least = 1e9f, most = -1e9f;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        // The first second is left out so that the change from standing to walking does not widen
        // the range; the other three seconds are measured.
        if (i < 60) continue;
        least = std::min(least, rig->bobbingValue);
        most = std::max(most, rig->bobbingValue);
    }
    Input::InjectKey("W", false);
    EXPECT_EQ(rig->currentCurve, &rig->fpWalkCurve);
    // With a sway between plus and minus the amplitude the full span would be twice it, so the
    // check asks for more than half.
    const float amplitude = controller->CameraParameters.bobbingValues.bobbingAmplitude;
    EXPECT_GT(most - least, amplitude) << "the walking sway swings through most of its range";
}

TEST_F(HeroCamera, TheRightKeyMovesToTheViewsRightAfterTheViewHasTurned) {
    struct Case {
        CameraType mode;
        bool jump;
    };
    for (const Case& c : {Case{CameraType::ThirdPerson, false}, Case{CameraType::ThirdPerson, true},
                          Case{CameraType::FirstPerson, false}}) {
        SCOPED_TRACE(testing::Message() << "first person " << (c.mode == CameraType::FirstPerson) << ", jump "
                                        << c.jump);
        Spawn(c.mode);
        // Thirty moves of 20 turn the view away from +z first, so that movement along the world's
        // axes can be told from movement along the view's.
        for (int i = 0; i < 30; ++i) {
            Input::InjectMouseMove(20, 0);
            Frames(1);
        }
        Frames(30);
        Vec3 right = rig->GetTransform().Right();
        right = Normalized(Vec3{right.x, 0, right.z});
        const Vec3 start = hero->transform.Position();
        const Vec3 look = rig->GetTransform().Forward();
        Input::InjectKey("D", true);
        Frames(1);
        if (c.jump) controller->Jump();
        Frames(50);
        Input::InjectKey("D", false);
        Vec3 moved = hero->transform.Position() - start;
        moved.y = 0;
        // This must hold before the direction is taken, since a hero that barely moved has no
        // useful one. The limits below are angles: 0.9 allows about 26 degrees, 0.98 about 11.
        ASSERT_GT(Length(moved), 0.5f);
        EXPECT_GT(Dot(Normalized(moved), right), 0.9f);
        EXPECT_GT(Dot(rig->GetTransform().Forward(), look), 0.98f) << "walking sideways leaves the view alone";
        Destroy(*hero);
        Frames(1);
    }
}

TEST_F(HeroCamera, ATitanIsSeenWholeFromFurtherBack) {
    Spawn(CameraType::ThirdPerson, true);
    const Vec3 head = HeadOnScreen();
    const Vec3 feet = View().WorldToViewportPoint(hero->transform.Position());
    // A point behind the camera can also project into the 0 to 1 range, so the head's depth is
    // checked as well as its screen position.
    EXPECT_GT(head.z, 0);
    EXPECT_GT(Length(CameraAt() - Head()), 8) << "the camera stands back from the tall body";
    // Head and feet must both be inside the picture; across, a tenth of the width is kept free on
    // each side.
    for (Vec3 point : {head, feet}) {
        EXPECT_GT(point.x, 0.1f);
        EXPECT_LT(point.x, 0.9f);
        EXPECT_GT(point.y, 0.0f);
        EXPECT_LT(point.y, 1.0f);
    }
}

}  // namespace
}  // namespace Wavebreak
