#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/characters/HeroClips.h"
#include "content/characters/HumanoidSkeleton.h"
#include "content/characters/PoseMath.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;
constexpr float kMaxSlide = 0.02f;  // metres a standing foot may move over its contact
constexpr float kGroundSlack = 0.01f;

/// Plays a clip the way an animator does, one frame at a time: samples the pose, moves the root by the clip's own
/// root motion, and reports where the ankles stand in the world.
class Walker {
public:
    Walker(const Skeleton& skeleton, ClipPtr clip) : skeleton(skeleton), clip(std::move(clip)) {
        for (const BoneTrack& track : this->clip->tracks) bones.push_back(skeleton.Find(track.bone));
        for (size_t i = 0; i < this->clip->tracks.size(); ++i)
            if (this->clip->tracks[i].bone == "Hips") rootTrack = static_cast<int>(i);
    }

    /// Ankle world positions (left, right) at a normalised time, with the root carried there from time 0.
    std::array<Vec3, 2> Feet(float normalized) {
        root += ClipSampling::RootMotion(*clip, rootTrack, last, normalized).position;
        last = normalized;
        Pose pose = skeleton.BindPose();
        ClipSampling::Sample(*clip, bones, rootTrack, clip->TimeAt(normalized), pose);
        const std::vector<Vec3> places = BonePositions(skeleton, pose);
        return {root + places[static_cast<size_t>(skeleton.Find(HumanBone::LeftFoot))],
                root + places[static_cast<size_t>(skeleton.Find(HumanBone::RightFoot))]};
    }
    Vec3 Root() const { return root; }

private:
    const Skeleton& skeleton;
    ClipPtr clip;
    std::vector<int> bones;
    int rootTrack = -1;
    Vec3 root{0};
    float last = 0;
};

bool InContact(FootContact contact, float phase) {
    const float p = phase - std::floor(phase);
    return contact.start <= contact.end ? p >= contact.start && p < contact.end : p >= contact.start || p < contact.end;
}

struct StrideCase {
    const char* label;
    ClipRecipe (*recipe)();
    Vec3 direction;  // of travel in the character's own frame
    float speed;
};

class StrideClips : public testing::TestWithParam<StrideCase> {};

// Two cycles played frame by frame: each foot keeps still while it stands, stands on the ground, never sinks
// into it, and the root travels the right way at the speed the clip claims.
TEST_P(StrideClips, PlantTheStanceFootAndTravelAtTheirSpeed) {
    const StrideCase& c = GetParam();
    const auto skeleton = HumanoidSkeleton();
    const ClipRecipe recipe = c.recipe();
    const ClipPtr clip = BakeClip(recipe, *skeleton);
    ASSERT_TRUE(clip->rootMotion);
    const float ankle = AnkleHeight({});
    Walker walker(*skeleton, clip);

    const std::array<FootContact, 2> contacts{ContactOf(recipe, *skeleton, 0), ContactOf(recipe, *skeleton, 1)};
    const int frames = static_cast<int>(2 * clip->length / kFrame);
    std::array<std::optional<Vec3>, 2> planted;
    std::array<float, 2> slide{0, 0};
    float lowest = 1;
    for (int frame = 0; frame <= frames; ++frame) {
        const float normalized = static_cast<float>(frame) * kFrame / clip->length;
        const std::array<Vec3, 2> feet = walker.Feet(normalized);
        for (int foot = 0; foot < 2; ++foot) {
            lowest = std::min(lowest, feet[foot].y);
            if (!InContact(contacts[static_cast<size_t>(foot)], normalized)) {
                planted[foot].reset();
                continue;
            }
            if (!planted[foot]) planted[foot] = feet[foot];
            slide[foot] = std::max(slide[foot], Distance(*planted[foot], feet[foot]));
            EXPECT_NEAR(feet[foot].y, ankle, kGroundSlack) << c.label << " foot " << foot << " frame " << frame;
        }
    }
    EXPECT_LT(slide[0], kMaxSlide) << c.label;
    EXPECT_LT(slide[1], kMaxSlide) << c.label;
    EXPECT_GT(lowest, ankle - kGroundSlack) << c.label;

    const float seconds = static_cast<float>(frames) * kFrame;
    const Vec3 velocity = walker.Root() / seconds;
    EXPECT_NEAR(Dot(velocity, c.direction), c.speed, c.speed * 0.05f) << c.label;
    EXPECT_LT(std::abs(Length(velocity - c.direction * Dot(velocity, c.direction))), 0.05f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Hero, StrideClips,
                         testing::Values(StrideCase{"walk", WalkRecipe, {0, 0, 1}, kWalkSpeed},
                                         StrideCase{"run", RunRecipe, {0, 0, 1}, kRunSpeed},
                                         StrideCase{"crouch", CrouchWalkRecipe, {0, 0, 1}, kCrouchSpeed},
                                         StrideCase{"backward", WalkBackwardRecipe, {0, 0, -1}, kBackwardSpeed},
                                         StrideCase{"strafe left", StrafeLeftRecipe, {-1, 0, 0}, kStrafeSpeed},
                                         StrideCase{"strafe right", StrafeRightRecipe, {1, 0, 0}, kStrafeSpeed}),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A footstep is heard where a foot lands: each step event names a foot that is on the ground then, and the foot
// weight curves say which one stands.
TEST(StrideClips, StepEventsAndFootCurvesFollowTheContacts) {
    const auto skeleton = HumanoidSkeleton();
    for (ClipRecipe (*make)() : {WalkRecipe, RunRecipe, CrouchWalkRecipe}) {
        const ClipRecipe recipe = make();
        const ClipPtr clip = BakeClip(recipe, *skeleton);
        int steps = 0;
        for (const AnimationEvent& event : clip->events) {
            if (event.name != "PlayStepSound") continue;
            ++steps;
            EXPECT_FLOAT_EQ(event.time / clip->length, ContactOf(recipe, *skeleton, event.integer).start)
                << recipe.name;
            EXPECT_FLOAT_EQ(event.number, recipe.stepVolume);
        }
        EXPECT_EQ(steps, 2) << recipe.name;
        ASSERT_EQ(clip->curves.size(), 2u);
        for (int foot = 0; foot < 2; ++foot) {
            const FootContact contact = ContactOf(recipe, *skeleton, foot);
            const Curve& curve = clip->curves[static_cast<size_t>(foot)].curve;
            const float span = contact.end - contact.start + (contact.end < contact.start ? 1 : 0);
            const float middle = (contact.start + span / 2) * clip->length;
            EXPECT_NEAR(curve.Evaluate(std::fmod(middle, clip->length)), 1, 1e-4f) << recipe.name;
            EXPECT_NEAR(curve.Evaluate(std::fmod(middle + clip->length / 2, clip->length)), 0, 1e-4f) << recipe.name;
        }
    }
}

}  // namespace
}  // namespace Wavebreak
