/*
 * Turns the blur settings, the two camera matrices and the frame time into the numbers the shader
 * needs.
 */
#include "engine/render/effects/MotionBlur.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace Engine {

namespace {

constexpr float kFramesPerSecondOfWeight = 60;

}  // namespace

MotionBlurPlan PlanMotionBlur(float shutterAngle, int samples, float frameBlending, bool havePrevious,
                              const Mat4& previousViewProjection, const Mat4& viewProjection, float deltaTime) {
    MotionBlurPlan plan;
    plan.samples = std::clamp(samples, 1, kMostBlurSamples);
    if (!havePrevious) return plan;
    plan.currentToPrevious = previousViewProjection * glm::inverse(viewProjection);
    plan.motionScale = Clamp01(shutterAngle / kFullShutter);
    float atSixty = Clamp01(frameBlending) * kHistoryWeightAt60;
    // A zero time step counts as one frame at 60 a second. At full blending, 30 frames a second
    // gives two such frames and a weight of 0.6 squared, 0.36.
    float frames = deltaTime > 0 ? deltaTime * kFramesPerSecondOfWeight : 1;
    plan.historyWeight = atSixty > 0 ? std::pow(atSixty, frames) : 0;
    return plan;
}

}  // namespace Engine
