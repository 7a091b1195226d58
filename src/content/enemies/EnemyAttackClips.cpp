#include "content/enemies/EnemyClips.h"

namespace Wavebreak {

using B = Engine::HumanBone;
using Engine::Vec3;

namespace {

constexpr float kSwipeLength = 1.0f;
constexpr float kLungeLength = 0.9f;
constexpr float kSlamLength = 1.2f;
constexpr float kFlinchLength = 0.4f;

/// An arm by swing, spread outward and elbow bend.
struct Arm {
    float swing, spread, elbow;
};

/// The upper body of an attack key: lean, chest twist, and both arms. The legs hold one stance throughout, so the
/// feet stay where they stand.
KeyPose Strike(float phase, float lean, float twist, Arm right, Arm left) {
    return {phase,
            {{B::Spine, {lean, 0, 0}},
             {B::Chest, {0, twist, 0}},
             {B::Neck, {-lean * 0.5f, 0, 0}},
             {B::RightUpperArm, {right.swing, 0, right.spread}},
             {B::RightLowerArm, {right.elbow, 0, 0}},
             {B::LeftUpperArm, {left.swing, 0, -left.spread}},
             {B::LeftLowerArm, {left.elbow, 0, 0}},
             // Left foot a little ahead, each sole flat on the ground.
             {B::LeftUpperLeg, {-12, 0, -3}},
             {B::LeftLowerLeg, {14, 0, 0}},
             {B::LeftFoot, {-2, 0, 3}},
             {B::RightUpperLeg, {8, 0, 3}},
             {B::RightLowerLeg, {10, 0, 0}},
             {B::RightFoot, {-18, 0, -3}}}};
}

constexpr Arm kReady{-16, 6, -28};

ClipRecipe Attack(const char* name, float length, std::vector<KeyPose> poses) {
    ClipRecipe recipe{
        .name = name, .loop = false, .gait = Gait::Stand, .speedOrLength = length, .poses = std::move(poses)};
    recipe.poses.insert(recipe.poses.begin(), Strike(0, 10, 0, kReady, kReady));
    recipe.poses.push_back(Strike(1, 10, 0, kReady, kReady));
    return recipe;
}

}  // namespace

std::array<ClipRecipe, 3> EnemyAttackRecipes() {
    return {
        // A raking swipe of the right arm from high on the right down across the body.
        Attack("Enemy Swipe", kSwipeLength,
               {Strike(0.3f, 4, -25, {-140, 25, -40}, kReady), Strike(0.45f, 22, 30, {-60, -20, -10}, kReady),
                Strike(0.7f, 18, 20, {-20, -25, -20}, kReady)}),
        // Both hands drawn back to the chest, then thrust out to grab.
        Attack("Enemy Lunge", kLungeLength,
               {Strike(0.3f, 0, 0, {-40, 10, -90}, {-40, 10, -90}), Strike(0.42f, 25, 0, {-95, -5, -5}, {-95, -5, -5}),
                Strike(0.65f, 22, 0, {-90, -5, -10}, {-90, -5, -10})}),
        // Both fists raised overhead and brought down together.
        Attack("Enemy Slam", kSlamLength,
               {Strike(0.35f, -6, 0, {-165, 15, -30}, {-165, 15, -30}),
                Strike(0.5f, 30, 0, {-70, -10, -10}, {-70, -10, -10}),
                Strike(0.75f, 26, 0, {-60, -5, -15}, {-60, -5, -15})}),
    };
}

ClipRecipe EnemyFlinchRecipe() {
    const auto pose = [](float phase, float recoil) {
        return KeyPose{phase,
                       {{B::Spine, {-recoil, 0, 0}},
                        {B::Chest, {-recoil * 0.5f, 0, recoil * 0.3f}},
                        {B::Neck, {-recoil * 0.6f, 0, 0}},
                        {B::Head, {-recoil * 0.8f, 0, 0}}}};
    };
    return {.name = "Enemy Flinch",
            .loop = false,
            .gait = Gait::Air,
            .speedOrLength = kFlinchLength,
            .poses = {pose(0, 0), pose(0.25f, 14), pose(1, 0)}};
}

}  // namespace Wavebreak
