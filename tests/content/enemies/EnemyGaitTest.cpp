/*
 * Measures how far a foot drifts over the ground while its clip says it stands. Each pairing of an
 * enemy look and a pace gets its own runtime, in which the model is moved by hand and the gait has
 * to match its clip to that movement. Contact phases computed from the clip's recipe tell when
 * each foot stands, and the animated foot bones tell where it is. Only frames after a settling
 * time count.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "content/enemies/EnemyClips.h"
#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyRig.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "world/enemies/EnemyGait.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;
constexpr float kSettle = 1.5f;  // seconds for the gait's measure and the cross-fades to settle
constexpr float kWatch = 2.5f;   // seconds of walking watched
// Less than the body covers in one frame even at the slowest pace (2.5 / 60 is about 0.042), so a
// foot carried along with the body for a single frame of its stance already fails.
constexpr float kMaxSlide = 0.03f;

struct PaceCase {
    float speed;
    const char* state;
    ClipRecipe (*recipe)();
};

bool Standing(FootContact contact, float normalizedTime) {
    const float p = normalizedTime - std::floor(normalizedTime);
    return contact.start <= contact.end ? p >= contact.start && p < contact.end : p >= contact.start || p < contact.end;
}

// An enemy of each kind moved by code at a steady speed, as its steering moves it: the gait paces the chase clip
// so that a standing foot keeps its place on the ground, at slow and fast walks and runs.
TEST(EnemyGait, TheStandingFootStaysPutAtEveryChaseSpeed) {
    for (const EnemyLook& look : EnemyLooks())
        for (const PaceCase& pace : {PaceCase{2.5f, "Walk", EnemyWalkRecipe}, PaceCase{4.0f, "Walk", EnemyWalkRecipe},
                                     PaceCase{5.5f, "Run", EnemyRunRecipe}, PaceCase{9.0f, "Run", EnemyRunRecipe}}) {
            Runtime runtime;
            AnimationSystem animation;
            Object& model = SpawnEnemyModel(Scenes::Active(), look.type, {0, 0, 0});
            EnemyGait& gait = model.Add<EnemyGait>();
            gait.walkSpeed = kEnemyWalkSpeed;
            gait.runSpeed = kEnemyRunSpeed;
            Animator& animator = *model.Get<Animator>();
            const Skeleton& skeleton = *EnemyRigOf(look.type).skeleton;
            // Index 0 is paired with the left foot and 1 with the right in `feet` below. Swapping
            // one array alone would judge each foot by the other's stance.
            const std::array<FootContact, 2> contacts{ContactOf(pace.recipe(), skeleton, 0),
                                                      ContactOf(pace.recipe(), skeleton, 1)};
            const std::array<Transform*, 2> feet{animator.GetBoneTransform(HumanBone::LeftFoot),
                                                 animator.GetBoneTransform(HumanBone::RightFoot)};
            // Where each foot came down, empty while it is in the air.
            std::array<std::optional<Vec3>, 2> planted;
            std::array<float, 2> slide{0, 0};
            int stances = 0;
            const int frames = static_cast<int>((kSettle + kWatch) / kFrame);
            for (int frame = 0; frame < frames; ++frame) {
                // Moved before the step, so the frame's update sees the new position. At speed 9
                // this is 0.15 a frame.
                model.transform.SetPosition(model.transform.Position() + kForward * (pace.speed * kFrame));
                runtime.Step(kFrame);
                if (static_cast<float>(frame) * kFrame < kSettle) continue;
                const AnimatorStateInfo state = animator.GetCurrentStateInfo(0);
                // The contacts belong to this state's clip, so a phase read from another state
                // would say nothing about which foot stands.
                ASSERT_TRUE(state.IsName(pace.state)) << look.name << " " << pace.speed;
                for (size_t f = 0; f < 2; ++f) {
                    const Vec3 at = feet[f]->Position();
                    if (!Standing(contacts[f], state.normalizedTime)) {
                        // Forgetting the place when the foot lifts makes the next stance measure
                        // from its own landing point instead of from a stride back.
                        planted[f].reset();
                        continue;
                    }
                    if (!planted[f]) {
                        planted[f] = at;
                        ++stances;
                    }
                    // Measured from the landing point and not from the last frame, so slow drift
                    // adds up over a stance. Height is left out, which keeps a foot rolling up off
                    // the ground from counting as a slide.
                    slide[f] = std::max(slide[f], Distance(Vec3{at.x, 0, at.z}, Vec3{planted[f]->x, 0, planted[f]->z}));
                }
            }
            // Without any stance the slides would stay 0 and pass, so this proves that feet were
            // really watched.
            EXPECT_GE(stances, 3) << look.name << " " << pace.speed;
            EXPECT_LT(slide[0], kMaxSlide) << look.name << " at " << pace.speed;
            EXPECT_LT(slide[1], kMaxSlide) << look.name << " at " << pace.speed;
            EXPECT_NEAR(gait.MeasuredSpeed(), pace.speed, 0.01f);
            for (Object* root : Scenes::Active().Roots()) Destroy(*root);
            // One more frame after the destruction, while the runtime and animation system of this
            // case are still alive.
            runtime.Step(kFrame);
        }
}

}  // namespace
}  // namespace Wavebreak
