#include "content/bosses/ShooterBossRig.h"

namespace Wavebreak {

using B = Engine::HumanBone;

namespace {

constexpr float kTauntLength = 1.6f;
constexpr float kAttackLength = 1.0f;
// The soldier shoots for as long as it stands in its shooting pose; a slower loop spaces the volleys out.
constexpr float kVolleyLength = 1.5f;

/// An upper-body key: lean, head tilt, both arms by swing, spread and elbow bend. The layer these play on adds them
/// over the walk, so they leave the legs alone.
KeyPose Upper(float phase, float lean, float head, Engine::Vec3 right, Engine::Vec3 left) {
    return {phase,
            {{B::Spine, {lean, 0, 0}},
             {B::Neck, {head * 0.5f, 0, 0}},
             {B::Head, {head * 0.5f, 0, 0}},
             {B::RightUpperArm, {right.x, 0, right.y}},
             {B::RightLowerArm, {right.z, 0, 0}},
             {B::LeftUpperArm, {left.x, 0, -left.y}},
             {B::LeftLowerArm, {left.z, 0, 0}}}};
}

ClipRecipe Loop(const char* name, float length, std::vector<KeyPose> poses) {
    return {.name = name,
            .loop = true,
            .gait = Gait::Air,
            .speedOrLength = length,
            .footCurves = false,
            .poses = std::move(poses)};
}

}  // namespace

ClipRecipe BossTauntRecipe() {
    return Loop(
        "Boss Taunt", kTauntLength,
        {Upper(0, -8, -15, {-20, 70, -30}, {-20, 70, -30}), Upper(0.5f, -14, -25, {-40, 95, -15}, {-40, 95, -15}),
         Upper(1, -8, -15, {-20, 70, -30}, {-20, 70, -30})});
}

ClipRecipe SkullSpitRecipe() {
    return Loop(
        "Skull Spit", kAttackLength,
        {Upper(0, 0, -10, {-10, 25, -20}, {-10, 25, -20}),
         Upper(kSpitAt - 0.1f, -10, -30, {-30, 45, -40}, {-30, 45, -40}),
         Upper(kSpitAt, 18, 25, {-50, 20, -10}, {-50, 20, -10}), Upper(1, 0, -10, {-10, 25, -20}, {-10, 25, -20})});
}

ClipRecipe GManBarrageRecipe() {
    // Fists thrust out at the hero, arms straight, the head jerking forward as the eyes fire.
    return Loop("GMan Barrage", kAttackLength,
                {Upper(0, 6, 0, {-40, 12, 10}, {-40, 12, 10}), Upper(kBeamAt, 4, 14, {-60, 8, 20}, {-60, 8, 20}),
                 Upper(kGunsAt, 12, 4, {-70, 4, 22}, {-70, 4, 22}), Upper(1, 6, 0, {-40, 12, 10}, {-40, 12, 10})});
}

ClipRecipe LeetVolleyRecipe() {
    // Hunched over a pad held at the belly, thumbs working, jolted back as the turrets kick.
    return Loop(
        "Leet Volley", kVolleyLength,
        {Upper(0, 16, 10, {-30, 4, -50}, {-30, 4, -50}), Upper(kVolleyAt, 20, 12, {-34, 4, -54}, {-34, 4, -54}),
         Upper(kVolleyAt + 0.1f, 6, 0, {-26, 6, -44}, {-26, 6, -44}), Upper(1, 16, 10, {-30, 4, -50}, {-30, 4, -50})});
}

}  // namespace Wavebreak
