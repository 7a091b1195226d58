#include "content/bosses/BossRig.h"

namespace Wavebreak {

using B = Engine::HumanBone;

namespace {

constexpr float kRoarLength = 2;
constexpr float kSummonLength = 1.6f;

/// The upper body of a pose: the back's arch (negative leans back), the head's lift, and both arms by swing (negative
/// raises forward), spread and elbow bend; the feet stand wide throughout.
KeyPose Upper(float phase, float arch, float head, float swing, float spread, float elbow) {
    return {phase,
            {{B::Spine, {arch, 0, 0}},
             {B::Chest, {arch * 0.6f, 0, 0}},
             {B::Neck, {-arch * 0.3f, 0, 0}},
             {B::Head, {head, 0, 0}},
             {B::LeftUpperArm, {swing, 0, -spread}},
             {B::LeftLowerArm, {elbow, 0, 0}},
             {B::LeftUpperLeg, {-6, 0, -10}},
             {B::LeftLowerLeg, {12, 0, 0}},
             {B::LeftFoot, {-6, 0, 10}}}};
}

}  // namespace

ClipRecipe BossRoarRecipe() {
    // A crouch with the fists low, then the chest thrown back and the arms flung wide and up for the roar.
    return {
        .name = "Boss Roar",
        .loop = false,
        .gait = Gait::Stand,
        .speedOrLength = kRoarLength,
        .symmetric = true,
        .poses = {Upper(0, 15, 0, -15, 8, -30), Upper(0.2f, 28, 10, 10, 15, -60), Upper(0.4f, -18, -30, -60, 75, -20),
                  Upper(0.75f, -20, -32, -65, 80, -15), Upper(1, 12, 0, -15, 8, -30)}};
}

ClipRecipe BossSummonRecipe() {
    // The arms raised high before the body, hands swaying as if stirring the air, the head bowed.
    return {.name = "Boss Summon",
            .loop = true,
            .gait = Gait::Stand,
            .speedOrLength = kSummonLength,
            .symmetric = true,
            .poses = {Upper(0, -8, 18, -150, 25, -35), Upper(0.5f, -12, 22, -135, 40, -55),
                      Upper(1, -8, 18, -150, 25, -35)}};
}

}  // namespace Wavebreak
