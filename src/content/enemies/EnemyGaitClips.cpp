#include "content/enemies/EnemyClips.h"

namespace Wavebreak {

using B = Engine::HumanBone;

// Rows: trunk, then thigh, knee and ankle of both legs, then both arms. The walk and the run list half a cycle from
// the left heel's landing; the other half mirrors it. Arms hang forward of the body, as an enemy reaching out.

ClipRecipe EnemyIdleRecipe() {
    const auto pose = [](float phase, float breath) {
        return KeyPose{phase,
                       {{B::Spine, {10 + breath, 0, 0}},
                        {B::Chest, {4, 0, 0}},
                        {B::Neck, {-8 - breath, 0, 0}},
                        {B::Head, {-4, 0, 0}},
                        {B::LeftUpperLeg, {-6, 0, -3}},
                        {B::LeftLowerLeg, {10, 0, 0}},
                        {B::LeftFoot, {-4, 0, 3}},
                        {B::LeftUpperArm, {-16, 0, -6 - breath}},
                        {B::LeftLowerArm, {-28 - breath, 0, 0}}}};
    };
    return {.name = "Enemy Idle",
            .gait = Gait::Stand,
            .speedOrLength = 2.4f,
            .symmetric = true,
            .poses = {pose(0, 0), pose(0.5f, 3), pose(1, 0)}};
}

namespace {

/// One key of a stride: the chest's twist, each leg's thigh, knee and ankle, and how far the arms swing.
struct StrideKey {
    float phase, twist;
    float leftThigh, leftKnee, leftFoot, rightThigh, rightKnee, rightFoot;
    float swing;
};

/// How a gait carries the body: the lean, the neck keeping the head up, and the arms' rest and elbow bend.
struct Carriage {
    float lean, neck, armRest, armSpread, leftElbow, rightElbow;
};

std::vector<KeyPose> StridePoses(const Carriage& body, std::initializer_list<StrideKey> keys) {
    std::vector<KeyPose> poses;
    for (const StrideKey& k : keys)
        poses.push_back({k.phase,
                         {{B::Spine, {body.lean, 0, 0}},
                          {B::Chest, {0, k.twist, 0}},
                          {B::Neck, {body.neck, 0, 0}},
                          {B::LeftUpperLeg, {k.leftThigh, 0, 0}},
                          {B::LeftLowerLeg, {k.leftKnee, 0, 0}},
                          {B::LeftFoot, {k.leftFoot, 0, 0}},
                          {B::RightUpperLeg, {k.rightThigh, 0, 0}},
                          {B::RightLowerLeg, {k.rightKnee, 0, 0}},
                          {B::RightFoot, {k.rightFoot, 0, 0}},
                          {B::LeftUpperArm, {body.armRest + k.swing, 0, -body.armSpread}},
                          {B::LeftLowerArm, {body.leftElbow, 0, 0}},
                          {B::RightUpperArm, {body.armRest - k.swing, 0, body.armSpread}},
                          {B::RightLowerArm, {body.rightElbow, 0, 0}}}});
    return poses;
}

}  // namespace

ClipRecipe EnemyWalkRecipe() {
    return {.name = "Enemy Walk",
            .gait = Gait::Stride,
            .speedOrLength = kEnemyWalkSpeed,
            .contact = 0.5f,
            .halfCycle = true,
            .poses = StridePoses({12, -8, -20, 8, -25, -30}, {{0, -7, -28, 6, 20, 22, 24, -18, 14},
                                                              {0.125f, -3, -16, 18, -2, 14, 58, -30, 8},
                                                              {0.25f, 0, 0, 10, -10, -22, 68, -30, 0},
                                                              {0.375f, 4, 14, 8, -22, -34, 28, 8, -8}})};
}

ClipRecipe EnemyRunRecipe() {
    return {.name = "Enemy Run",
            .gait = Gait::Stride,
            .speedOrLength = kEnemyRunSpeed,
            .contact = 0.3f,
            .halfCycle = true,
            .poses = StridePoses({20, -14, -30, 10, -70, -75}, {{0, -10, -36, 16, 14, 26, 74, -24, 40},
                                                                {0.15f, -2, -8, 36, -26, -28, 108, -30, 10},
                                                                {0.3f, 8, 30, 16, 6, -56, 72, 0, -35},
                                                                {0.4f, 4, 34, 62, -18, -46, 42, 8, -38}})};
}

}  // namespace Wavebreak
