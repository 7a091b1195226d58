/*
 * Checks the arithmetic behind the two post effects without a GPU: the colour rule for contrast
 * and brightness, and the plan that turns camera matrices and frame time into motion blur
 * settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/effects/ContrastBrightness.h"
#include "engine/render/effects/MotionBlur.h"

namespace Engine {
namespace {

TEST(ContrastBrightness, ScalesAboutMidGreyThenBrightens) {
    struct Case {
        float in, contrast, brightness, out;
    };
    // Contrast scales the distance from 0.5, brightness multiplies after that, and the result is
    // clamped to 0..1. So 0.9 at contrast 0.5 gives 0.5 + 0.4 * 0.5 = 0.7, 0.1 at contrast 2 gives
    // -0.3 and ends at 0, and 0.8 * 1.5 = 1.2 ends at 1. The row with 0.83 and 1.4 fixes the
    // order, as brightening first would give 0.666.
    for (Case c : {Case{0.3f, 1, 1, 0.3f}, Case{0.5f, 0.2f, 1, 0.5f}, Case{0.9f, 0.5f, 1, 0.7f}, Case{0.1f, 2, 1, 0},
                   Case{0.5f, 0.83f, 1.4f, 0.7f}, Case{0.8f, 1, 1.5f, 1}}) {
        Color out = AdjustContrastBrightness({c.in, c.in, c.in, 0.25f}, c.contrast, c.brightness);
        EXPECT_NEAR(out.g, c.out, 1e-6f) << c.in << " at contrast " << c.contrast << ", brightness " << c.brightness;
        EXPECT_FLOAT_EQ(out.a, 0.25f);
    }
}

TEST(MotionBlur, PlansFromTheCameraMotionAndTheFrameTime) {
    Mat4 projection = glm::perspective(1.0f, 1.5f, 0.1f, 100.0f);
    Mat4 still = projection * glm::lookAt(Vec3{0, 1, 0}, Vec3{0, 1, 5}, kUp);
    Mat4 turned = projection * glm::lookAt(Vec3{0, 1, 0}, Vec3{1, 1, 5}, kUp);

    // Passing false says there is no earlier frame, which switches off both motion and lingering.
    MotionBlurPlan first = PlanMotionBlur(360, 10, 1, false, still, still, 1 / 60.0f);
    EXPECT_EQ(first.motionScale, 0);
    EXPECT_EQ(first.historyWeight, 0);

    MotionBlurPlan steady = PlanMotionBlur(180, 10, 1, true, still, still, 1 / 60.0f);
    // Equal matrices must cancel out, so a clip-space point maps to itself once divided by w.
    Vec4 point = steady.currentToPrevious * Vec4{0.3f, -0.2f, 0.5f, 1};
    EXPECT_NEAR(point.x / point.w, 0.3f, 1e-4f);
    EXPECT_NEAR(point.y / point.w, -0.2f, 1e-4f);
    // The first argument is an angle out of 360, and 180 gives half the motion.
    EXPECT_FLOAT_EQ(steady.motionScale, 0.5f);
    EXPECT_NEAR(steady.historyWeight, kHistoryWeightAt60, 1e-5f);

    MotionBlurPlan turning = PlanMotionBlur(360, 10, 1, true, still, turned, 1 / 60.0f);
    Vec4 moved = turning.currentToPrevious * Vec4{0, 0, 0.9f, 1};
    EXPECT_GT(std::fabs(moved.x / moved.w), 0.05f) << "turning the camera moves the picture";

    // Lingering fades by the second, not by the frame.
    float half = PlanMotionBlur(360, 10, 1, true, still, still, 1 / 30.0f).historyWeight;
    // One frame of 1/30 s must fade as much as two of 1/60 s, so the weight is squared.
    EXPECT_NEAR(half, kHistoryWeightAt60 * kHistoryWeightAt60, 1e-5f);
    EXPECT_EQ(PlanMotionBlur(360, 10, 0, true, still, still, 1 / 60.0f).historyWeight, 0);
    // The sample count is held between 1 and kMostBlurSamples.
    EXPECT_EQ(PlanMotionBlur(360, 0, 1, true, still, still, 1 / 60.0f).samples, 1);
    EXPECT_EQ(PlanMotionBlur(360, 500, 1, true, still, still, 1 / 60.0f).samples, kMostBlurSamples);
}

}  // namespace
}  // namespace Engine
