/*
 * Describes the hero's standing and moving clips as recipes: key poses in joint degrees at phases
 * of a cycle, with the gait, pace and step loudness that go with them. Standing clips give a
 * length in `speedOrLength` and key only the left limbs, with `symmetric` set; striding clips give
 * a speed there and key both sides. In the leg rows a negative thigh angle swings the leg forward
 * and a positive knee angle bends it. The pitches of thigh, knee and ankle add up to the foot's
 * own pitch, so changing one of them tilts the foot unless another makes up for it.
 */
#include "content/characters/HeroClips.h"

namespace Wavebreak {

using B = Engine::HumanBone;
using Engine::Vec3;

namespace {

// Step loudness handed to the footstep events.
constexpr float kWalkStep = 0.5f;
constexpr float kRunStep = 0.9f;
constexpr float kCrouchStep = 0.25f;

}  // namespace

// Each row: thigh, knee and ankle of both legs, then the arms swinging against them. The walk, run and crouch walk
// list half a cycle from the left heel's landing; the right half mirrors it.

ClipRecipe IdleRecipe() {
    // The breath bends the spine forward and the chest back by the same angle, so the chest, and
    // the shoulders on it, stay level while the belly moves; the neck then nods by the breath. At
    // 2.5 degrees the spine has 2.5, the chest -2.5 and the neck 2.5, and the upper arm opens from
    // -7 to -9.5. The leg ignores the breath: -4 + 7 - 3 = 0 keeps the foot flat.
    const auto pose = [](float phase, float breath) {
        return KeyPose{phase,
                       {{B::Spine, {breath, 0, 0}},
                        {B::Chest, {-breath, 0, 0}},
                        {B::Neck, {breath, 0, 0}},
                        {B::LeftUpperLeg, {-4, 0, -2}},
                        {B::LeftLowerLeg, {7, 0, 0}},
                        {B::LeftFoot, {-3, 0, 2}},
                        {B::LeftUpperArm, {-2, 0, -7 - breath}},
                        {B::LeftLowerArm, {-10 - breath, 0, 0}}}};
    };
    // The poses at phases 0 and 1 are the same, so the loop closes without a jump. One breath
    // fills the whole clip.
    return {.name = "Idle",
            .gait = Gait::Stand,
            .speedOrLength = 3,
            .symmetric = true,
            .poses = {pose(0, 0), pose(0.5f, 2.5f), pose(1, 0)}};
}

// The left foot is the planted one in these rows, and its pitch shows the step: -32 + 4 + 18 = -10
// at phase 0 lands on the heel with the toes up, phases 0.125 and 0.25 give 0 for a flat foot, and
// 0.375 gives 14 + 6 - 14 = 6 as the heel lifts. At 0.5 the mirrored first row takes over, so the
// last row must lead into it: the left thigh goes from 14 to the right one's 26, and the right
// thigh from -38 to the left one's -32.
ClipRecipe WalkRecipe() {
    return {.name = "Walk",
            .gait = Gait::Stride,
            .speedOrLength = kWalkSpeed,
            .contact = 0.5f,
            .halfCycle = true,
            .stepVolume = kWalkStep,
            .poses = {
                {0,
                 {{B::Spine, {5, 0, 0}},
                  {B::Chest, {0, -6, 0}},
                  {B::LeftUpperLeg, {-32, 0, 0}},
                  {B::LeftLowerLeg, {4, 0, 0}},
                  {B::LeftFoot, {18, 0, 0}},
                  {B::RightUpperLeg, {26, 0, 0}},
                  {B::RightLowerLeg, {20, 0, 0}},
                  {B::RightFoot, {-16, 0, 0}},
                  {B::LeftUpperArm, {30, 0, -6}},
                  {B::LeftLowerArm, {-12, 0, 0}},
                  {B::RightUpperArm, {-32, 0, 6}},
                  {B::RightLowerArm, {-35, 0, 0}}}},
                {0.125f,
                 {{B::Spine, {5, 0, 0}},
                  {B::Chest, {0, -3, 0}},
                  {B::LeftUpperLeg, {-18, 0, 0}},
                  {B::LeftLowerLeg, {15, 0, 0}},
                  {B::LeftFoot, {3, 0, 0}},
                  {B::RightUpperLeg, {18, 0, 0}},
                  {B::RightLowerLeg, {55, 0, 0}},
                  {B::RightFoot, {-38, 0, 0}},
                  {B::LeftUpperArm, {18, 0, -6}},
                  {B::LeftLowerArm, {-15, 0, 0}},
                  {B::RightUpperArm, {-20, 0, 6}},
                  {B::RightLowerArm, {-28, 0, 0}}}},
                {0.25f,
                 {{B::Spine, {5, 0, 0}},
                  {B::LeftUpperLeg, {-2, 0, 0}},
                  {B::LeftLowerLeg, {8, 0, 0}},
                  {B::LeftFoot, {-6, 0, 0}},
                  {B::RightUpperLeg, {-20, 0, 0}},
                  {B::RightLowerLeg, {65, 0, 0}},
                  {B::RightFoot, {-35, 0, 0}},
                  {B::LeftUpperArm, {0, 0, -6}},
                  {B::LeftLowerArm, {-20, 0, 0}},
                  {B::RightUpperArm, {0, 0, 6}},
                  {B::RightLowerArm, {-20, 0, 0}}}},
                {0.375f,
                 {{B::Spine, {5, 0, 0}},
                  {B::Chest, {0, 3, 0}},
                  {B::LeftUpperLeg, {14, 0, 0}},
                  {B::LeftLowerLeg, {6, 0, 0}},
                  {B::LeftFoot, {-14, 0, 0}},
                  {B::RightUpperLeg, {-38, 0, 0}},
                  {B::RightLowerLeg, {30, 0, 0}},
                  {B::RightFoot, {5, 0, 0}},
                  {B::LeftUpperArm, {-20, 0, -6}},
                  {B::LeftLowerArm, {-28, 0, 0}},
                  {B::RightUpperArm, {18, 0, 6}},
                  {B::RightLowerArm, {-15, 0, 0}}}},
            }};
}

// The planted phase ends at 0.3, before the other foot lands at 0.5, so the body is in the air
// between them; the row at 0.4 shapes that flight. The left foot goes from nearly flat, -34 + 18 +
// 12 = -4, to pushing off its toes at 0.3 with 32 + 18 + 8 = 58. The head's -10 takes back most of
// the spine's 14, which keeps the face looking ahead. A change to the spine's lean needs a
// matching one in the head, in all four rows.
ClipRecipe RunRecipe() {
    return {.name = "Run",
            .gait = Gait::Stride,
            .speedOrLength = kRunSpeed,
            .contact = 0.3f,
            .halfCycle = true,
            .stepVolume = kRunStep,
            .poses = {
                {0,
                 {{B::Spine, {14, 0, 0}},
                  {B::Chest, {0, -10, 0}},
                  {B::Head, {-10, 0, 0}},
                  {B::LeftUpperLeg, {-34, 0, 0}},
                  {B::LeftLowerLeg, {18, 0, 0}},
                  {B::LeftFoot, {12, 0, 0}},
                  {B::RightUpperLeg, {28, 0, 0}},
                  {B::RightLowerLeg, {70, 0, 0}},
                  {B::RightFoot, {-25, 0, 0}},
                  {B::LeftUpperArm, {45, 0, -8}},
                  {B::LeftLowerArm, {-70, 0, 0}},
                  {B::RightUpperArm, {-55, 0, 8}},
                  {B::RightLowerArm, {-95, 0, 0}}}},
                {0.15f,
                 {{B::Spine, {14, 0, 0}},
                  {B::Head, {-10, 0, 0}},
                  {B::LeftUpperLeg, {-6, 0, 0}},
                  {B::LeftLowerLeg, {38, 0, 0}},
                  {B::LeftFoot, {-28, 0, 0}},
                  {B::RightUpperLeg, {-30, 0, 0}},
                  {B::RightLowerLeg, {110, 0, 0}},
                  {B::RightFoot, {-30, 0, 0}},
                  {B::LeftUpperArm, {5, 0, -8}},
                  {B::LeftLowerArm, {-85, 0, 0}},
                  {B::RightUpperArm, {-10, 0, 8}},
                  {B::RightLowerArm, {-85, 0, 0}}}},
                {0.3f,
                 {{B::Spine, {14, 0, 0}},
                  {B::Chest, {0, 10, 0}},
                  {B::Head, {-10, 0, 0}},
                  {B::LeftUpperLeg, {32, 0, 0}},
                  {B::LeftLowerLeg, {18, 0, 0}},
                  {B::LeftFoot, {8, 0, 0}},
                  {B::RightUpperLeg, {-58, 0, 0}},
                  {B::RightLowerLeg, {75, 0, 0}},
                  {B::RightFoot, {0, 0, 0}},
                  {B::LeftUpperArm, {-50, 0, -8}},
                  {B::LeftLowerArm, {-95, 0, 0}},
                  {B::RightUpperArm, {40, 0, 8}},
                  {B::RightLowerArm, {-70, 0, 0}}}},
                {0.4f,
                 {{B::Spine, {14, 0, 0}},
                  {B::Chest, {0, 4, 0}},
                  {B::Head, {-10, 0, 0}},
                  {B::LeftUpperLeg, {36, 0, 0}},
                  {B::LeftLowerLeg, {60, 0, 0}},
                  {B::LeftFoot, {-20, 0, 0}},
                  {B::RightUpperLeg, {-48, 0, 0}},
                  {B::RightLowerLeg, {40, 0, 0}},
                  {B::RightFoot, {10, 0, 0}},
                  {B::LeftUpperArm, {-52, 0, -8}},
                  {B::LeftLowerArm, {-95, 0, 0}},
                  {B::RightUpperArm, {45, 0, 8}},
                  {B::RightLowerArm, {-72, 0, 0}}}},
            }};
}

ClipRecipe CrouchIdleRecipe() {
    // The neck and head together undo 28 of the 30 degrees that spine and chest lean forward, so
    // the hero still looks ahead. Unlike in the standing idle the chest doesn't cancel the breath,
    // so the whole upper body rises and sinks with it. The deep knee bend is balanced in the leg,
    // -72 + 112 - 40 = 0, and the sole stays level.
    const auto pose = [](float phase, float breath) {
        return KeyPose{phase,
                       {{B::Spine, {22 + breath, 0, 0}},
                        {B::Chest, {8, 0, 0}},
                        {B::Neck, {-20, 0, 0}},
                        {B::Head, {-8, 0, 0}},
                        {B::LeftUpperLeg, {-72, 0, -10}},
                        {B::LeftLowerLeg, {112, 0, 0}},
                        {B::LeftFoot, {-40, 0, 8}},
                        {B::LeftUpperArm, {-28, 0, -10}},
                        {B::LeftLowerArm, {-45, 0, 0}}}};
    };
    return {.name = "Crouch Idle",
            .gait = Gait::Stand,
            .speedOrLength = 2.5f,
            .symmetric = true,
            .poses = {pose(0, 0), pose(0.5f, 2), pose(1, 0)}};
}

// Two rows are enough here: with their mirrored halves they give keys at 0, 0.25, 0.5 and 0.75.
// The planted left knee stays between 66 and 80 degrees, counting the mirrored row at 0.5, so the
// body keeps low through the step. Its foot pitch is 2 in both rows, from -62 + 66 - 2 and -42 +
// 78 - 34. The thighs' -6 and 6 about z hold the legs apart.
ClipRecipe CrouchWalkRecipe() {
    return {.name = "Crouch Walk",
            .gait = Gait::Stride,
            .speedOrLength = kCrouchSpeed,
            .contact = 0.5f,
            .halfCycle = true,
            .stepVolume = kCrouchStep,
            .poses = {
                {0,
                 {{B::Spine, {24, 0, 0}},
                  {B::Neck, {-20, 0, 0}},
                  {B::Head, {-8, 0, 0}},
                  {B::LeftUpperLeg, {-62, 0, -6}},
                  {B::LeftLowerLeg, {66, 0, 0}},
                  {B::LeftFoot, {-2, 0, 0}},
                  {B::RightUpperLeg, {-12, 0, 6}},
                  {B::RightLowerLeg, {80, 0, 0}},
                  {B::RightFoot, {-38, 0, 0}},
                  {B::LeftUpperArm, {-10, 0, -10}},
                  {B::LeftLowerArm, {-40, 0, 0}},
                  {B::RightUpperArm, {-35, 0, 10}},
                  {B::RightLowerArm, {-50, 0, 0}}}},
                {0.25f,
                 {{B::Spine, {24, 0, 0}},
                  {B::Neck, {-20, 0, 0}},
                  {B::Head, {-8, 0, 0}},
                  {B::LeftUpperLeg, {-42, 0, -6}},
                  {B::LeftLowerLeg, {78, 0, 0}},
                  {B::LeftFoot, {-34, 0, 0}},
                  {B::RightUpperLeg, {-78, 0, 6}},
                  {B::RightLowerLeg, {118, 0, 0}},
                  {B::RightFoot, {-22, 0, 0}},
                  {B::LeftUpperArm, {-22, 0, -10}},
                  {B::LeftLowerArm, {-45, 0, 0}},
                  {B::RightUpperArm, {-22, 0, 10}},
                  {B::RightLowerArm, {-45, 0, 0}}}},
            }};
}

ClipRecipe StrafeLeftRecipe() {
    // Side steps to the left: the left foot reaches out and lands at phase 0, the right one closes up at 0.5. Thighs
    // lean forward by half the knee's bend, which keeps each foot under its hip, so the steps travel sideways only.
    const auto pose = [](float phase, Vec3 leftThigh, float leftKnee, Vec3 rightThigh, float rightKnee) {
        // Thigh and ankle each take half of the knee's bend, so a knee of 50 gives -25 + 50 - 25 =
        // 0 and the sole stays level even in a lifted foot. The ankle also turns back the thigh's
        // sideways lean: -24 at the left thigh becomes 24 at the foot.
        return KeyPose{phase,
                       {{B::Spine, {4, 0, 0}},
                        {B::LeftUpperLeg, {-leftKnee / 2, 0, leftThigh.z}},
                        {B::LeftLowerLeg, {leftKnee, 0, 0}},
                        {B::LeftFoot, {-leftKnee / 2, 0, -leftThigh.z}},
                        {B::RightUpperLeg, {-rightKnee / 2, 0, rightThigh.z}},
                        {B::RightLowerLeg, {rightKnee, 0, 0}},
                        {B::RightFoot, {-rightKnee / 2, 0, -rightThigh.z}},
                        {B::LeftUpperArm, {-8, 0, -10}},
                        {B::LeftLowerArm, {-25, 0, 0}},
                        {B::RightUpperArm, {-8, 0, 10}},
                        {B::RightLowerArm, {-25, 0, 0}}}};
    };
    // The two legs do different work, so this clip lists the full cycle and doesn't set
    // `halfCycle`. From 0 to 0.5 the left foot is planted and its thigh goes from -24 through -10
    // to 3, which carries the body left over it, while the right knee bends to 50 to bring that
    // foot in. From 0.5 the roles change: the right thigh opens from -2 through 8 back to 14, and
    // the left foot lifts at 0.75 to reach out again.
    return {.name = "Strafe Left",
            .gait = Gait::Stride,
            .speedOrLength = kStrafeSpeed,
            .contact = 0.5f,
            .stepVolume = kWalkStep,
            .poses = {pose(0, {-4, 0, -24}, 6, {0, 0, 14}, 6), pose(0.25f, {-4, 0, -10}, 10, {-28, 0, 6}, 50),
                      pose(0.5f, {-4, 0, 3}, 6, {0, 0, -2}, 6), pose(0.75f, {-28, 0, -12}, 50, {0, 0, 8}, 10)}};
}

}  // namespace Wavebreak
