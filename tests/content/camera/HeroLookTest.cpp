/*
 * Measures how many degrees the view turns for a given mouse travel, stick push or finger drag,
 * and holds each to a range. Every measurement reads the heading with Yaw, gives the input, reads
 * Yaw again and takes the signed difference with Turn. Yaw itself runs thirty frames so that the
 * camera has come to rest, which means input must be released before it is called. Platform and
 * drawable size are global: Spawn and SetUp set them, and TearDown puts the platform back to
 * desktop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/HeroTestScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Runtime.h"
#include "kit/camera/CameraController.h"
#include "platform/Device.h"

namespace Wavebreak {
namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::CameraController;
using CameraType = Halvorn::Brask::Scripts::CharacterHelper::CameraType;

constexpr float kStep = 1.0f / 60;
constexpr int kScreenWidth = 1280, kScreenHeight = 720;

/// The turn from heading `from` to `to`, in (-180, 180].
float Turn(float from, float to) {
    // Adding 540 keeps the dividend positive for headings between -180 and 180, since fmod keeps
    // its sign. From 170 to -170: -340 + 540 = 200, less 180 is a turn of 20.
    const float turn = std::fmod(to - from + 540, 360.0f) - 180;
    // A half turn comes out of the line above as -180, as from 0 to 180, where 720 leaves no
    // remainder.
    return turn == -180 ? 180 : turn;
}

/// How far the hero's view turns for a player's hand: by mouse, stick and finger, on the game's own hero camera.
class HeroLook : public testing::Test {
protected:
    void SetUp() override {
        BuildHeroFloor(world, 100);
        Input::SetDrawableSize(kScreenWidth, kScreenHeight);
    }
    void TearDown() override { Device::current.platform = Platform::Desktop; }

    void Spawn(Platform platform, CameraType mode = CameraType::ThirdPerson) {
        Device::current.platform = platform;
        hero = &SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0});
        auto& controller = AddHeroController(*hero);
        controller.TypeOfCamera = mode;
        rig = &AttachHeroCamera(*hero, controller, false);
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    /// The view's heading in degrees, read off the camera once it has settled.
    float Yaw() {
        Frames(30);
        const Vec3 forward = rig->GetTransform().Forward();
        // Heading 0 is +z and 90 is +x, so a turn to the right counts as positive.
        return std::atan2(forward.x, forward.z) * kRadToDeg;
    }
    /// Degrees turned by `pixels` of mouse travel to the right, given over ten frames as a hand would.
    float MouseTurn(float pixels) {
        const float before = Yaw();
        for (int i = 0; i < 10; ++i) {
            Input::InjectMouseMove(pixels / 10, 0);
            Frames(1);
        }
        return Turn(before, Yaw());
    }

    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    Input input;
    Object* hero = nullptr;
    CameraController* rig = nullptr;
};

TEST_F(HeroLook, TheMouseTurnsAboutAnEighthOfADegreeAPixelAndSlowerWhileAiming) {
    for (CameraType mode : {CameraType::ThirdPerson, CameraType::FirstPerson}) {
        SCOPED_TRACE(mode == CameraType::FirstPerson ? "first person" : "third person");
        Spawn(Platform::Desktop, mode);
        constexpr float kPixels = 200;
        const float perPixel = MouseTurn(kPixels) / kPixels;
        EXPECT_GE(perPixel, 0.1f);
        EXPECT_LE(perPixel, 0.15f);
        // Travel and turn are both negative here, so the quotient is positive and can be compared.
        const float back = MouseTurn(-kPixels) / -kPixels;
        EXPECT_NEAR(back, perPixel, 0.005f) << "the same rate both ways";
        rig->Aim();
        ASSERT_TRUE(rig->isCameraAimEnabled);
        const float aimed = MouseTurn(kPixels) / kPixels;
        EXPECT_GT(aimed, 0.05f);
        EXPECT_LT(aimed, perPixel * 0.8f) << "aiming steadies the look";
        Destroy(*hero);
        Frames(1);
    }
}

TEST_F(HeroLook, AFullLookStickTurnsAboutHalfRoundInASecondAtAnyFrameRate) {
    struct Case {
        CameraType mode;
        int framesPerSecond;
    };
    for (const Case& c : {Case{CameraType::ThirdPerson, 60}, Case{CameraType::ThirdPerson, 30},
                          Case{CameraType::FirstPerson, 60}, Case{CameraType::FirstPerson, 30}}) {
        SCOPED_TRACE(testing::Message() << (c.mode == CameraType::FirstPerson ? "first" : "third") << " person at "
                                        << c.framesPerSecond << " frames a second");
        Spawn(Platform::Desktop, c.mode);
        const float before = Yaw();
        // Half a second, so that a turn of a second could not pass a half round and wrap.
        Input::InjectPad("RightX", 1);
        for (int i = 0; i < c.framesPerSecond / 2; ++i) runtime.Step(1.0f / float(c.framesPerSecond));
        // Let go before Yaw runs its thirty frames, which would otherwise go on turning the view.
        Input::InjectPad("RightX", 0);
        // Half a second was measured, so the doubled limits mean 60 to 90 degrees actually turned.
        const float turned = 2 * Turn(before, Yaw());
        EXPECT_GE(turned, 120);
        EXPECT_LE(turned, 180);
        Destroy(*hero);
        Frames(1);
    }
}

TEST_F(HeroLook, AFingerDraggedFromTheMiddleToTheEdgeTurnsTheViewAQuarterToAHalfRound) {
    Spawn(Platform::Android);
    const float before = Yaw();
    constexpr float kY = kScreenHeight / 2.0f;
    constexpr int kMoves = 20;
    // The finger starts at 641, just right of the middle, and moves 20 times by (640 - 2) / 20 =
    // 31.9, ending at 1279, one pixel inside the edge.
    constexpr float kFrom = kScreenWidth / 2.0f + 1, kStride = (kScreenWidth / 2.0f - 2) / kMoves;
    Input::InjectTouch(1, TouchPhase::Began, kFrom, kY);
    Frames(1);
    for (int i = 1; i <= kMoves; ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, kFrom + kStride * float(i), kY);
        Frames(1);
    }
    Input::InjectTouch(1, TouchPhase::Ended, kFrom + kStride * kMoves, kY);
    Frames(1);
    const float turned = Turn(before, Yaw());
    EXPECT_GE(turned, 90);
    EXPECT_LE(turned, 180);
}

}  // namespace
}  // namespace Wavebreak
