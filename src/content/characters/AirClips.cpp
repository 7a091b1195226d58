/*
 * Supplies the key-pose recipes for jumping, falling, landing and rising from a crouch. Most are
 * built from the symmetric `Body` pose through `OneShot`, while the moving jump and the fall loop
 * state both sides of the body themselves. Nothing is baked here: `BuildHeroClips` bakes each
 * recipe and then finds the clip by its name, so the name strings must match there exactly, while
 * the order of the list is free.
 */
#include "content/characters/HeroClips.h"

namespace Wavebreak {

using B = Engine::HumanBone;
using Engine::Vec3;

namespace {

// Seconds of the one-shot clips.
constexpr float kJumpLength = 0.6f;
constexpr float kStartFallLength = 0.3f;
constexpr float kFallLength = 0.9f;
constexpr float kLandLength = 0.5f;
constexpr float kLandMovingLength = 0.3f;
constexpr float kStandUpLength = 0.35f;

/// A symmetric body: legs by thigh, knee and ankle, arms by swing, spread and elbow, and a forward lean.
KeyPose Body(float phase, float lean, Vec3 leg, Vec3 arm) {
    // Only left-side rows are given, so a recipe using this pose has to be `symmetric` for the
    // right limbs to move. The neck takes back 0.6 of the lean to keep the head up: a lean of 25
    // turns it by -15.
    return {phase,
            {{B::Spine, {lean, 0, 0}},
             {B::Neck, {-lean * 0.6f, 0, 0}},
             {B::LeftUpperLeg, {leg.x, 0, -4}},
             {B::LeftLowerLeg, {leg.y, 0, 0}},
             {B::LeftFoot, {leg.z, 0, 4}},
             {B::LeftUpperArm, {arm.x, 0, -arm.y}},
             {B::LeftLowerArm, {arm.z, 0, 0}}}};
}

// In both leg sets thigh, knee and ankle add up to zero (-4 + 7 - 3 and -72 + 112 - 40), which
// keeps the sole level. Keep that sum when changing a pose that stands on the ground.
const Vec3 kStandLeg{-4, 7, -3};
const Vec3 kStandArm{-2, 7, -10};
const Vec3 kCrouchLeg{-72, 112, -40};
const Vec3 kCrouchArm{-28, 10, -45};

// The length counts as seconds only for `Stand` and `Air`; a `Stride` recipe would read the same
// number as a speed.
ClipRecipe OneShot(const char* name, Gait gait, float length, std::vector<KeyPose> poses) {
    return {.name = name,
            .loop = false,
            .gait = gait,
            .speedOrLength = length,
            .symmetric = true,
            .poses = std::move(poses)};
}

}  // namespace

std::vector<ClipRecipe> AirRecipes() {
    std::vector<ClipRecipe> recipes;
    recipes.push_back(OneShot("Jump Up", Gait::Air, kJumpLength,
                              {Body(0, 18, {-40, 70, -30}, {30, 10, -30}), Body(0.3f, 2, {-2, 2, 30}, {-70, 20, -20}),
                               Body(1, 8, {-45, 75, 10}, {-40, 35, -40})}));
    // The legs and arms do different things here, so `symmetric` is cleared; the poses name
    // right-side bones of their own.
    ClipRecipe moving = OneShot("Jump Moving", Gait::Air, kJumpLength, {});
    moving.symmetric = false;
    moving.poses = {
        {0,
         {{B::Spine, {12, 0, 0}},
          {B::LeftUpperLeg, {-20, 0, 0}},
          {B::LeftLowerLeg, {40, 0, 0}},
          {B::RightUpperLeg, {25, 0, 0}},
          {B::RightLowerLeg, {30, 0, 0}},
          {B::LeftUpperArm, {30, 0, -10}},
          {B::RightUpperArm, {-40, 0, 10}},
          {B::RightLowerArm, {-60, 0, 0}}}},
        {0.4f,
         {{B::Spine, {8, 0, 0}},
          {B::LeftUpperLeg, {-60, 0, 0}},
          {B::LeftLowerLeg, {70, 0, 0}},
          {B::RightUpperLeg, {15, 0, 0}},
          {B::RightLowerLeg, {80, 0, 0}},
          {B::LeftUpperArm, {35, 0, -25}},
          {B::LeftLowerArm, {-30, 0, 0}},
          {B::RightUpperArm, {-60, 0, 25}},
          {B::RightLowerArm, {-50, 0, 0}}}},
        {1,
         {{B::Spine, {6, 0, 0}},
          {B::LeftUpperLeg, {-45, 0, 0}},
          {B::LeftLowerLeg, {60, 0, 0}},
          {B::RightUpperLeg, {-10, 0, 0}},
          {B::RightLowerLeg, {70, 0, 0}},
          {B::LeftUpperArm, {10, 0, -35}},
          {B::RightUpperArm, {-30, 0, 35}},
          {B::RightLowerArm, {-40, 0, 0}}}},
    };
    recipes.push_back(std::move(moving));
    recipes.push_back(OneShot("Start Falling", Gait::Air, kStartFallLength,
                              {Body(0, 2, kStandLeg, kStandArm), Body(1, 4, {-30, 50, 0}, {-20, 60, -30})}));
    // One pose is enough for the loop: `halfCycle` puts its mirror image at phase 0.5. The left
    // thigh's -40 is thus the right thigh's after 0.45 of the 0.9 seconds, and the limbs swap back
    // by the end.
    ClipRecipe fall = OneShot("Fall", Gait::Air, kFallLength, {});
    fall.loop = true;
    fall.symmetric = false;
    fall.halfCycle = true;
    fall.poses = {{0,
                   {{B::Spine, {4, 0, 0}},
                    {B::LeftUpperLeg, {-40, 0, -6}},
                    {B::LeftLowerLeg, {60, 0, 0}},
                    {B::RightUpperLeg, {-15, 0, 6}},
                    {B::RightLowerLeg, {45, 0, 0}},
                    {B::LeftUpperArm, {-25, 0, -65}},
                    {B::LeftLowerArm, {-30, 0, 0}},
                    {B::RightUpperArm, {-10, 0, 55}},
                    {B::RightLowerArm, {-20, 0, 0}}}}};
    recipes.push_back(std::move(fall));
    // With `Gait::Stand` the bent legs lower the hips during baking, so the body sinks on impact
    // and rises as the legs straighten.
    recipes.push_back(OneShot("Land", Gait::Stand, kLandLength,
                              {Body(0, 25, {-60, 95, -35}, {-30, 25, -40}), Body(0.35f, 20, {-50, 85, -35}, kCrouchArm),
                               Body(1, 0, kStandLeg, kStandArm)}));
    recipes.push_back(OneShot("Land Moving", Gait::Stand, kLandMovingLength,
                              {Body(0, 15, {-35, 60, -25}, {-20, 15, -30}), Body(1, 5, {-20, 15, 0}, {0, 8, -20})}));
    recipes.push_back(OneShot("Crouch To Idle", Gait::Stand, kStandUpLength,
                              {Body(0, 22, kCrouchLeg, kCrouchArm), Body(1, 0, kStandLeg, kStandArm)}));
    return recipes;
}

}  // namespace Wavebreak
