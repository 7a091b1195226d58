/*
 * Builds the key poses of the weapon, grenade and melee clips as a list of recipes. Arms makes one
 * key from packed arm angles, Upper wraps such keys into a recipe, and Grenade adds bent legs
 * where a crouch is wanted. The reload, attack and grenade clips start and end at the shared
 * low-ready arms, so they can follow one another without the arms jumping.
 */
#include "content/characters/HeroClips.h"

namespace Wavebreak {

using B = Engine::HumanBone;
using Engine::Vec3;

namespace {

constexpr float kHoldLoop = 1.2f;
constexpr float kTakeLength = 0.6f;
constexpr float kAttackLength = 0.2f;
constexpr float kThrowLength = 1.0f;
constexpr float kMeleeLength = 0.7f;

/// Both arms by swing, spread and elbow (right arm first), plus a lean; spread turns an arm towards the middle.
KeyPose Arms(float phase, Vec3 right, Vec3 left, float lean = 3) {
    // The spread's sign is opposite on the two sides, so equal values give mirrored arms.
    // kReadyRight, {-35, 12, -60}, becomes an upper arm of {-35, 0, -12} and a lower arm of {-60,
    // 0, 0}.
    return {phase,
            {{B::Chest, {lean, 0, 0}},
             {B::RightUpperArm, {right.x, 0, -right.y}},
             {B::RightLowerArm, {right.z, 0, 0}},
             {B::RightHand, {0, 0, 0}},
             {B::LeftUpperArm, {left.x, 0, left.y}},
             {B::LeftLowerArm, {left.z, 0, 0}},
             {B::LeftHand, {0, 0, 0}}}};
}

// Holding a gun at low ready: the right hand at the grip, the left one further out under the barrel.
const Vec3 kReadyRight{-35, 12, -60};
const Vec3 kReadyLeft{-55, 30, -55};
const Vec3 kHangRight{0, -8, -8};
const Vec3 kHangLeft{0, -8, -8};

ClipRecipe Upper(const char* name, bool loop, float length, std::vector<KeyPose> poses) {
    return {.name = name,
            .loop = loop,
            .gait = Gait::Air,
            .speedOrLength = length,
            .footCurves = false,
            .poses = std::move(poses)};
}

ClipRecipe Grenade(const char* name, float lean, float knee) {
    // The throw lies between 0.45 and 0.65: the right arm swings from -150 to -80 while its elbow
    // opens from -70 to -5. The body leans 8 back and then 12 forward, so a lean of 4 goes to -4
    // and 16.
    ClipRecipe recipe =
        Upper(name, false, kThrowLength,
              {Arms(0, kReadyRight, kReadyLeft, lean), Arms(0.45f, {-150, 10, -70}, {-60, 10, -20}, lean - 8),
               Arms(0.65f, {-80, -5, -5}, {10, 0, -20}, lean + 12), Arms(1, kReadyRight, kReadyLeft, lean)});
    if (knee > 0) {
        recipe.gait = Gait::Stand;
        for (KeyPose& pose : recipe.poses)
            for (float side : {-1.0f, 1.0f}) {
                const bool left = side < 0;
                // The three pitches cancel out, which keeps the foot level: a knee of 110 gives
                // -71.5, 110 and -38.5. The legs are equal in each key and so hold still during
                // the throw.
                pose.angles.push_back({left ? B::LeftUpperLeg : B::RightUpperLeg, {-knee * 0.65f, 0, side * 10}});
                pose.angles.push_back({left ? B::LeftLowerLeg : B::RightLowerLeg, {knee, 0, 0}});
                pose.angles.push_back({left ? B::LeftFoot : B::RightFoot, {-knee * 0.35f, 0, -side * 8}});
            }
    }
    return recipe;
}

}  // namespace

std::vector<ClipRecipe> WeaponRecipes() {
    std::vector<ClipRecipe> recipes;
    // A looping clip repeats its first pose at phase 1, so nothing jumps at the wrap.
    recipes.push_back(
        Upper("_WeaponIdle", true, kHoldLoop,
              {Arms(0, kReadyRight, kReadyLeft), Arms(0.5f, kReadyRight + Vec3{2, 0, -2}, kReadyLeft + Vec3{2, 0, -2}),
               Arms(1, kReadyRight, kReadyLeft)}));
    recipes.push_back(Upper(
        "_WeaponWalk", true, kHoldLoop,
        {Arms(0, kReadyRight, kReadyLeft, 5), Arms(0.5f, kReadyRight + Vec3{4, 0, 0}, kReadyLeft + Vec3{4, 0, 0}, 5),
         Arms(1, kReadyRight, kReadyLeft, 5)}));
    recipes.push_back(Upper("_WeaponRun", true, kHoldLoop,
                            {Arms(0, kReadyRight + Vec3{15, 0, -20}, kReadyLeft + Vec3{15, 0, -20}, 10),
                             Arms(0.5f, kReadyRight + Vec3{22, 0, -20}, kReadyLeft + Vec3{22, 0, -20}, 10),
                             Arms(1, kReadyRight + Vec3{15, 0, -20}, kReadyLeft + Vec3{15, 0, -20}, 10)}));
    // The right arm stays near the grip while the left one does the work, its elbow bending to -95
    // halfway.
    ClipRecipe reload =
        Upper("_WeaponReload", false, kReloadLength,
              {Arms(0, kReadyRight, kReadyLeft), Arms(0.2f, kReadyRight + Vec3{10, 0, 0}, {-10, 5, -80}),
               Arms(0.5f, kReadyRight + Vec3{10, 0, 0}, {-15, 15, -95}),
               Arms(0.75f, kReadyRight + Vec3{5, 0, 0}, {-50, 35, -70}), Arms(1, kReadyRight, kReadyLeft)});
    recipes.push_back(std::move(reload));
    recipes.push_back(Upper("_TakeWeapon", false, kTakeLength,
                            {Arms(0, kHangRight, kHangLeft, 0), Arms(0.4f, {-60, 0, -90}, {-20, 10, -30}),
                             Arms(1, kReadyRight, kReadyLeft)}));
    // The kick peaks at a quarter of the clip and fades over the rest.
    recipes.push_back(Upper(
        "_WeaponAttack", false, kAttackLength,
        {Arms(0, kReadyRight, kReadyLeft), Arms(0.25f, kReadyRight + Vec3{-6, 0, 8}, kReadyLeft + Vec3{-6, 0, 8}, -2),
         Arms(1, kReadyRight, kReadyLeft)}));
    recipes.push_back(Grenade("_GrenadeFullBody", 4, 0));
    recipes.push_back(Grenade("_GrenadeCrouchFullBody", 22, 110));
    // This clip starts and ends in its own guard, with both elbows at -100, rather than at low
    // ready.
    recipes.push_back(
        Upper("_FullbodyMeleeAttack", false, kMeleeLength,
              {Arms(0, {-20, 15, -100}, {-30, 20, -100}, 2), Arms(0.3f, {-5, 20, -120}, {-35, 20, -100}, -4),
               Arms(0.5f, {-85, 5, -5}, {-20, 20, -110}, 12), Arms(1, {-20, 15, -100}, {-30, 20, -100}, 2)}));
    return recipes;
}

}  // namespace Wavebreak
