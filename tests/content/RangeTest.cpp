/*
 * Plays the Range scene with simulated keys at a fixed frame rate and checks how the hero moves,
 * plants its feet, sounds, burns and falls. The fixture chooses the skin, loads the scene, and
 * lets the hero settle before it takes the animator; the tests then press keys or place the hero,
 * run a number of frames and read positions, weights and clips back. Foot checks compare with the
 * ankle height measured on flat ground, not with a fixed figure. The titan fixture reuses the same
 * setup and changes only the skin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "HeroControllerInput.h"

#include "content/Scenes.h"
#include "content/scenes/Range.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ragdoll.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/profile/Skin.h"

namespace Wavebreak {
namespace {

using namespace Engine;
using namespace RangeLayout;
using Halvorn::Brask::Scripts::Controller;

// The tests count time in frames of this length: 30 are half a second, 240 are four seconds.
constexpr float kFrame = 1.0f / 60;
constexpr float kPlantSlack = 0.04f;  ///< How far a planted ankle may stand off its height on flat ground.
constexpr float kMaxSlide = 0.025f;   ///< How far a planted foot may move over the ground in a frame.

/// The Range as the game builds it, with the hero under its controller.
class RangeTest : public testing::Test {
protected:
    void SetUp() override {
        // The scene's services would otherwise switch to the preferences file after the skin was chosen.
        InstallPreferences(&preferences);
        // Has to precede the load, which builds the hero. The call is made from SetUp and not from
        // a constructor, so an override in a derived fixture takes effect.
        PlayerUpdate::SetSelectedSkin(Skin());
        // Loaded by name as the game does, with its HUD.
        RegisterScenes();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // controller without checking it again.
        ASSERT_TRUE(Scenes::Load("Range"));
        Frames(1);
        controller = Scenes::Active().FindAnyOf<Controller>();
        ASSERT_NE(controller, nullptr);
        // Half a second for the hero to come to rest, so that the first ankle heights are those of
        // a standing pose.
        Frames(30);
        animator = controller->GetAnimator();
    }
    void TearDown() override { InstallPreferences(nullptr); }
    virtual int Skin() const { return 0; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }
    Vec3 Position() const { return controller->GetTransform().Position(); }
    /// Puts the hero down at a place, standing, and lets it settle.
    void StandAt(Vec3 position) {
        controller->GetTransform().SetPosition(position);
        Frames(60);
    }
    // The world position of the ankle bone in the current pose.
    Vec3 Foot(HumanBone foot) const { return animator->GetBoneTransform(foot)->Position(); }
    /// How far the ankle stands above the ground right under it.
    float AnkleHeight(HumanBone foot) const {
        RaycastHit hit;
        // The ray starts 0.5 above the ankle, so ground is found even when the foot has sunk into
        // a step, and reaches 2.5 below it. An ankle at 0.28 over a step at 0.20 gives 0.08. A
        // miss gives -1, which fails the comparisons with the flat height.
        const Vec3 ankle = Foot(foot);
        if (!Physics::Raycast(ankle + Vec3{0, 0.5f, 0}, {0, -1, 0}, hit, 3,
                              uint32_t(Halvorn::Brask::Scripts::Helper::LayerMask())))
            return -1;
        return ankle.y - hit.point.y;
    }

    // Members are destroyed in reverse order, so the preferences outlive the runtime, which in
    // turn outlives the physics and animation systems. The two pointers at the end own nothing.
    MemoryPreferences preferences;
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    TestKeyboard keyboard;
    Controller* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(RangeTest, TheHeroWalksUpTheStairsWithEachPlantedFootOnItsStep) {
    // Measured before any key is pressed, as the reference for the steps.
    const float flat = AnkleHeight(HumanBone::LeftFoot);
    EXPECT_GT(flat, 0.03f);
    keyboard.PressForward(true);
    int planted = 0, onStep = 0;
    float slide = 0;  ///< The most a planted foot moved over the ground in a frame.
    std::array<std::optional<Vec3>, 2> stance{};
    // Ends past the last step or after four seconds, so a hero that gets stuck fails the checks
    // below and does not hang the test.
    for (int i = 0; i < 240 && Position().z < kStairStart + kStepDepth * kStepCount; ++i) {
        Frames(1);
        if (Position().z < kStairStart) continue;
        for (int side = 0; side < 2; ++side) {
            const HumanBone foot = side ? HumanBone::RightFoot : HumanBone::LeftFoot;
            auto& last = stance[size_t(side)];
            // A foot that is not fully planted loses its last position. The next stance then
            // starts afresh, and the stride between two stances is not counted as sliding.
            if (animator->GetFloat(side ? "RightFoot" : "LeftFoot") < 0.99f) {
                last.reset();
                continue;
            }
            ++planted;
            // With a flat height of 0.10, ankles between 0.06 and 0.14 above their step count as
            // standing on it.
            if (std::abs(AnkleHeight(foot) - flat) < kPlantSlack) ++onStep;
            const Vec3 at = Foot(foot);
            // Height is left out, so only movement along the ground counts as sliding.
            if (last) slide = std::max(slide, Length(Vec3{at.x - last->x, 0, at.z - last->z}));
            last = at;
        }
    }
    keyboard.PressForward(false);
    // Guards the two checks after it, which would mean little with hardly any planted frames.
    EXPECT_GT(planted, 30) << "frames of a planted foot on the stairs";
    // Two planted frames may be off their step.
    EXPECT_GE(onStep, planted - 2) << "a planted foot stands on its step as on flat ground";
    EXPECT_LT(slide, kMaxSlide) << "and stays where it landed";
    Frames(30);
    EXPECT_NEAR(Position().y, kLandingHeight, 0.05f) << "on the landing";
}

TEST_F(RangeTest, OneFootOnAStepIsRaisedAndTheOtherLoweredToTheirGround) {
    const float flat = AnkleHeight(HumanBone::LeftFoot);
    // Astride the stair's side edge: one foot over the first step, the other over the ground beside it.
    StandAt({kStairWidth / 2, kStepRise + 0.02f, kStairStart + kStepDepth / 2});
    // The test does not fix which foot is over the step, so the difference in height is taken
    // without its sign. Both ankles still have to stand at the flat height above their own ground.
    const Vec3 left = Foot(HumanBone::LeftFoot), right = Foot(HumanBone::RightFoot);
    EXPECT_NEAR(std::abs(left.y - right.y), kStepRise, 0.03f);
    EXPECT_NEAR(AnkleHeight(HumanBone::LeftFoot), flat, 0.03f);
    EXPECT_NEAR(AnkleHeight(HumanBone::RightFoot), flat, 0.03f);
}

TEST_F(RangeTest, FeetTiltToASlopeAndLetGoInTheAir) {
    constexpr float kSlope = 12;
    StandAt({-4, 0.8f, 4});
    const Vec3 normal = Euler(-kSlope, 0, 0) * kUp;
    for (HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
        const Vec3 up = animator->GetBoneTransform(foot)->Rotation() * kUp;
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN
        // and the comparison would fail, hence the clamp.
        EXPECT_LT(std::acos(std::clamp(Dot(up, normal), -1.0f, 1.0f)) * kRadToDeg, 3) << "sole along the slope";
    }
    StandAt({0, 0.02f, -2});
    controller->Jump();
    Frames(10);
    ASSERT_TRUE(controller->isJump);
    // In the air the feet must be free of the ground, so the weights are exactly 0; after landing
    // the right foot's is back at 1.
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(IKGoal::LeftFoot), 0);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(IKGoal::RightFoot), 0);
    Frames(240);
    EXPECT_FALSE(controller->isJump);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(IKGoal::RightFoot), 1);
}

TEST_F(RangeTest, FootstepsSoundOfTheGroundUnderfoot) {
    AudioSource& steps = *controller->FeetAudioSource;
    Frames(30);
    EXPECT_EQ(steps.clip, nullptr) << "standing makes no steps";
    keyboard.PressForward(true);
    bool grass = false, wood = false;
    for (int i = 0; i < 240 && Position().z < kStairStart + kStepDepth * kStepCount; ++i) {
        Frames(1);
        if (!steps.clip) continue;
        const std::string& name = steps.clip->Name();
        // Steps within 0.5 of the foot of the stairs count for neither ground, as the clip there
        // may still be that of the surface just left. Once a flag is set it stays set.
        if (Position().z < kStairStart - 0.5f) grass = grass || name.starts_with("Grass");
        if (Position().z > kStairStart + 0.5f) wood = wood || name.starts_with("Wood");
    }
    keyboard.PressForward(false);
    EXPECT_TRUE(grass) << "on the grass";
    EXPECT_TRUE(wood) << "on the wooden stairs";
}

TEST_F(RangeTest, TheBurningPadHurtsAndDeathDropsTheHeroAsARagdoll) {
    // The 60 frames of StandAt are the burning time: after one second on the pad the health must
    // lie between 93 and 97.
    StandAt(kBurnPad + Vec3{0, 0.06f, 0});
    EXPECT_LT(controller->health, 97);
    EXPECT_GT(controller->health, 93);
    auto* ragdoll = controller->Owner().Get<Ragdoll>();
    controller->health = 1;
    Frames(30);  // The last point burns away.
    EXPECT_FALSE(controller->Enabled());
    EXPECT_TRUE(ragdoll->IsActive());
    const float hips = controller->BodyObjects.Hips->transform.Position().y;
    // A reference, so the later read sees the bones as they are after the fall, while `drawn`
    // below keeps a copy from before it. Column 3 of a matrix holds its translation.
    const std::vector<Mat4>& skin = controller->Owner().Get<MeshRenderer>()->bones;
    const size_t hipsBone = size_t(animator->GetSkeleton()->Find(HumanBone::Hips));
    const Vec3 drawn = skin[hipsBone][3];
    Frames(120);
    EXPECT_LT(controller->BodyObjects.Hips->transform.Position().y, hips - 0.5f) << "the body fell";
    EXPECT_GT(Length(Vec3(skin[hipsBone][3]) - drawn), 0.3f) << "and the model with it";
}

TEST_F(RangeTest, TheRightKeyMovesRightInAnUnaimedJumpAndInFirstPerson) {
    using CameraType = Halvorn::Brask::Scripts::CharacterHelper::CameraType;
    for (const CameraType mode : {CameraType::ThirdPerson, CameraType::FirstPerson}) {
        controller->TypeOfCamera = mode;
        StandAt({0, 0.02f, -6});
        // Turned back to the same heading, so the second mode does not start from where the first
        // one left the hero facing.
        controller->GetTransform().SetRotation(kIdentity);
        const Vec3 start = Position();
        keyboard.Press("D", true);
        // The hero is already moving right when the jump begins.
        Frames(2);
        if (mode == CameraType::ThirdPerson) controller->Jump();
        Frames(40);
        keyboard.Press("D", false);
        const Vec3 moved = Position() - start;
        // Right is the view's right: the rig's heading, which may have eased a little while the hero turned.
        const Object* camera = Scenes::Find("Camera");
        ASSERT_TRUE(camera);
        Vec3 right = camera->transform.Right();
        // Flattened to the ground plane, so the camera's tilt has no part in the comparison. A dot
        // product of 0.995 allows about 5.7 degrees between the two directions.
        right.y = 0;
        EXPECT_GT(moved.x, 1) << int(mode);
        EXPECT_GT(glm::dot(glm::normalize(Vec3{moved.x, 0, moved.z}), glm::normalize(right)), 0.995f) << int(mode);
    }
}

/// The same ground with a titan selected.
class TitanRangeTest : public RangeTest {
protected:
    // Read by the base SetUp before it loads the scene.
    int Skin() const override { return static_cast<int>(Wavebreak::Skin::TVTitan); }
};

TEST_F(TitanRangeTest, ATitanIsFiveTimesTheSizeWalksJumpsAndComesDownAgain) {
    EXPECT_FLOAT_EQ(controller->GetTransform().LocalScale().x, 5);
    const Object* camera = Scenes::Find("Camera");
    ASSERT_TRUE(camera);
    EXPECT_GT(Length(camera->transform.Position() - Position()), 6) << "the titans' camera stands well back";
    const Vec3 start = Position();
    keyboard.PressForward(true);
    Frames(60);
    keyboard.PressForward(false);
    EXPECT_GT(Position().z - start.z, 3) << "a titan's stride covers ground";
    Frames(30);
    // Taken again after the walk, since the jump starts from where the titan stopped and must end
    // at that height.
    const float ground = Position().y;
    controller->Jump();
    Frames(20);
    EXPECT_GT(Position().y, ground + 0.5f);
    Frames(240);
    EXPECT_FALSE(controller->isJump);
    EXPECT_NEAR(Position().y, ground, 0.3f) << "and does not hover after landing";
}

}  // namespace
}  // namespace Wavebreak
