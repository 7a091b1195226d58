/*
 * Takes a spawned hero through third person, first person and top-down view and checks what each
 * switch leaves in the controller's mode fields, the animator's layer weights and the rig's
 * target. The fixture steps the runtime in sixtieths of a second, so waits are counted in frames.
 * Switches come either through the controller, by PressCamera or ChangeMovementType, or straight
 * to SwitchCamera on the rig with the old and the new mode. A switch shows in the mode fields at
 * once, while the camera travels on; setCameraType on the rig is false until it has arrived.
 */
#include <gtest/gtest.h>

#include "content/HeroTestScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "kit/camera/CameraController.h"

namespace Wavebreak {
namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::CameraController;
using Halvorn::Brask::Scripts::Controller;
using CameraType = Halvorn::Brask::Scripts::CharacterHelper::CameraType;

constexpr float kStep = 1.0f / 60;

/// The first hero with its rig on a wide floor, in third person with all three modes on.
class CameraModes : public testing::Test {
protected:
    void SetUp() override {
        BuildHeroFloor(world, 100);
        hero = &SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0});
        controller = &AddHeroController(*hero);
        rig = &AttachHeroCamera(*hero, *controller, false);
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    /// The camera button, past its one-second guard.
    void PressCamera() {
        // Writing the timer spares the wait: SetUp runs only half a second and the two frames
        // below a thirtieth, so presses in a row would otherwise fall inside the guard.
        controller->changeCameraTypeTimeout = 2;
        controller->ChangeCameraType();
        Frames(2);
    }
    CameraType Mode() const { return controller->TypeOfCamera; }
    float Weight(int layer) const { return controller->GetAnimator()->GetLayerWeight(layer); }

    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    Input input;
    Object* hero = nullptr;
    Controller* controller = nullptr;
    CameraController* rig = nullptr;
};

TEST_F(CameraModes, TheCameraButtonGoesThirdFirstTopDownAndBackWithTheAnimatorLayers) {
    struct Step {
        CameraType mode, previous;
        int layer;  ///< The weapon pose's layer, which carries weight 1 in first person.
    };
    // The steps share one hero and must keep this order, since each press starts from the mode the
    // last one left. The third closes the ring.
    for (const Step& s : {Step{CameraType::FirstPerson, CameraType::ThirdPerson, 1},
                          Step{CameraType::TopDown, CameraType::FirstPerson, 2},
                          Step{CameraType::ThirdPerson, CameraType::TopDown, 2}}) {
        PressCamera();
        EXPECT_EQ(Mode(), s.mode);
        EXPECT_EQ(controller->PreviousTypeOfCamera, s.previous) << int(s.mode);
        EXPECT_EQ(controller->currentAnimatorLayer, s.layer) << int(s.mode);
        EXPECT_FLOAT_EQ(Weight(1), s.mode == CameraType::FirstPerson ? 1.0f : 0.0f) << int(s.mode);
        EXPECT_FALSE(rig->setCameraType) << "the camera moves into the new mode";
    }
    Frames(120);
    EXPECT_TRUE(rig->setCameraType) << "and settles there";
}

TEST_F(CameraModes, ReEnablingTheCharacterReappliesItsModeToTheRebuiltAnimator) {
    PressCamera();
    ASSERT_EQ(Mode(), CameraType::FirstPerson);
    Frames(120);
    ASSERT_TRUE(rig->setCameraType);
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    EXPECT_EQ(Mode(), CameraType::FirstPerson);
    EXPECT_FLOAT_EQ(Weight(1), 1) << "the arms layer of first person again";
    EXPECT_FALSE(rig->setCameraType) << "the camera moves into the mode again";
    Frames(120);
    EXPECT_TRUE(rig->setCameraType);
}

TEST_F(CameraModes, TopDownWithoutCursorAimOrALockedCameraIsPlayedInThirdPerson) {
    controller->CameraParameters.alwaysTDAim = false;
    rig->SwitchCamera(CameraType::ThirdPerson, CameraType::TopDown);
    EXPECT_EQ(Mode(), CameraType::ThirdPerson);
    EXPECT_TRUE(controller->emulateTDModeLikeTP);
    Frames(60);
    const Vec3 at = controller->GetTransform().Position();
    EXPECT_GT(rig->GetTransform().Position().y - at.y, 5) << "with the top-down camera above";
    // The mode field already says third person while top-down is emulated, so both arguments are
    // third person. The previous mode still comes out as top-down.
    rig->SwitchCamera(CameraType::ThirdPerson, CameraType::ThirdPerson);
    EXPECT_FALSE(controller->emulateTDModeLikeTP) << "selecting third person clears the emulation";
    EXPECT_EQ(controller->PreviousTypeOfCamera, CameraType::TopDown);
}

TEST_F(CameraModes, ADisabledModeChangesNothingButThePreviousMode) {
    PressCamera();
    ASSERT_EQ(Mode(), CameraType::FirstPerson);
    controller->CameraParameters.activeTD = false;
    // The press left third person as the previous mode; the refused switch overwrites it with
    // first person, so a changed previous mode does not prove that a switch took place.
    rig->SwitchCamera(CameraType::FirstPerson, CameraType::TopDown);
    EXPECT_EQ(Mode(), CameraType::FirstPerson);
    EXPECT_EQ(controller->PreviousTypeOfCamera, CameraType::FirstPerson);
    EXPECT_FLOAT_EQ(Weight(1), 1);
}

TEST_F(CameraModes, CrouchingIntoFirstPersonRaisesTheCapsuleCentreAndLeavingLowersIt) {
    controller->ActivateCrouch();
    ASSERT_TRUE(controller->isCrouch);
    // Read after crouching in third person, so it is the base to which first person adds
    // CrouchHeight and to which leaving must return.
    const float standing = controller->defaultCharacterCenter;
    PressCamera();
    ASSERT_EQ(Mode(), CameraType::FirstPerson);
    EXPECT_FLOAT_EQ(controller->defaultCharacterCenter, standing + controller->CrouchHeight);
    EXPECT_FLOAT_EQ(controller->characterController->center.y, controller->defaultCharacterCenter);
    // With top-down off, the next press passes over it and goes from first person straight to
    // third.
    controller->CameraParameters.activeTD = false;
    PressCamera();
    ASSERT_EQ(Mode(), CameraType::ThirdPerson);
    EXPECT_FLOAT_EQ(controller->defaultCharacterCenter, standing);
}

TEST_F(CameraModes, FourMovementTypePressesWalkOnceRoundTheTopDownSubModes) {
    PressCamera();
    PressCamera();
    ASSERT_EQ(Mode(), CameraType::TopDown);
    const auto& p = controller->CameraParameters;
    struct Step {
        bool lock, cursor, aim, emulated;
        CameraType mode;
    };
    // Each row is the state after one more press. Unlocking the camera with the aim off, in the
    // third, gives third person with the emulation flag; turning the aim on in the fourth brings
    // top-down back.
    for (const Step& s :
         {Step{true, false, true, false, CameraType::TopDown}, Step{true, true, true, false, CameraType::TopDown},
          Step{false, true, false, true, CameraType::ThirdPerson},
          Step{false, true, true, false, CameraType::TopDown}}) {
        controller->ChangeMovementType();
        EXPECT_EQ(p.lockCamera, s.lock);
        EXPECT_EQ(p.lookAtCursor, s.cursor);
        EXPECT_EQ(p.alwaysTDAim, s.aim);
        EXPECT_EQ(controller->emulateTDModeLikeTP, s.emulated);
        EXPECT_EQ(Mode(), s.mode);
        Frames(5);
    }
}

TEST_F(CameraModes, TheFreeTopDownTargetLiesTenUnitsBackAlongAFlatterPitch) {
    PressCamera();
    PressCamera();
    ASSERT_EQ(Mode(), CameraType::TopDown);
    Frames(10);
    const Vec3 at = controller->GetTransform().Position();
    const Vec3 pivot{at.x, rig->floorHeight + 2, at.z};
    // Rotation keeps length, so the target is ten units from the pivot at any angle. Were
    // TopDownAngle 80, the pitch would be 70: about 9.4 units up and 3.4 back.
    const Vec3 expected = pivot + Euler(rig->CameraOffset.TopDownAngle - 10, rig->mouseX, 0) * Vec3{0, 0, -10};
    // This is the position the camera is heading for, not where it is, so ten frames are enough
    // and no settling is needed.
    const Vec3 target = rig->desiredCameraPosition;
    EXPECT_NEAR(Length(target - pivot), 10, 1e-3f);
    EXPECT_NEAR(Length(target - expected), 0, 1e-3f);
    EXPECT_NEAR(rig->floorHeight, 0, 0.05f) << "the floor under the hips";
}

TEST_F(CameraModes, TheLockedCameraHoversAndTheBodyAimsAtTheFloorUnderTheCursor) {
    PressCamera();
    PressCamera();
    // Two presses from the free top-down view give a locked camera that looks at the cursor, the
    // second step of the sub-mode test.
    controller->ChangeMovementType();
    controller->ChangeMovementType();
    ASSERT_TRUE(controller->CameraParameters.lockCamera && controller->CameraParameters.lookAtCursor);
    Frames(120);
    const Vec3 at = controller->GetTransform().Position();
    const Vec3 pivot = rig->MainCamera()->Position();
    EXPECT_NEAR(pivot.x, at.x, 1e-3f);
    EXPECT_NEAR(pivot.y, rig->floorHeight + 10, 1e-3f);
    const Vec2 cursor{900, 200};
    Input::InjectMousePosition(cursor.x, cursor.y);
    Frames(30);
    RaycastHit floor;
    ASSERT_TRUE(Physics::Raycast(rig->Camera->ScreenPointToRay(cursor), floor, 1000));
    const Vec3 aim = rig->BodyLookAtPoint()->Position();
    EXPECT_NEAR(aim.x, floor.point.x, 0.05f);
    EXPECT_NEAR(aim.z, floor.point.z, 0.05f);
    EXPECT_NEAR(aim.y, floor.point.y, 0.05f);
    EXPECT_GT(Length(Vec3{aim.x - at.x, 0, aim.z - at.z}), 1) << "the cursor lies away from the hero";
}

}  // namespace
}  // namespace Wavebreak
