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
    return Loop(
        "GMan Barrage", kAttackLength,
        {Upper(0, 6, 0, {-60, 15, -30}, {-60, 15, -30}), Upper(kBeamAt, 0, 12, {-75, 10, -20}, {-75, 10, -20}),
         Upper(kGunsAt, 10, 4, {-85, 25, -10}, {-85, 25, -10}), Upper(1, 6, 0, {-60, 15, -30}, {-60, 15, -30})});
}

ClipRecipe LeetVolleyRecipe() {
    return Loop("Leet Volley", kVolleyLength,
                {Upper(0, 14, -6, {-70, 5, -70}, {-70, 5, -70}), Upper(kVolleyAt, 20, -6, {-75, 5, -65}, {-75, 5, -65}),
                 Upper(kVolleyAt + 0.1f, 8, -10, {-65, 8, -75}, {-65, 8, -75}),
                 Upper(1, 14, -6, {-70, 5, -70}, {-70, 5, -70})});
}

}  // namespace Wavebreak
