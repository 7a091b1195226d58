#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/Skeleton.h"

namespace Wavebreak {

/// One bone's local rotation in a key pose, as Euler degrees over its bind rotation. On a limb hanging down,
/// negative x swings it forward and positive x bends a knee; positive z turns it towards +x.
struct BoneAngles {
    Engine::HumanBone bone;
    Engine::Vec3 degrees;
};

/// A key pose at a phase of the clip (0 to 1 over one play through).
struct KeyPose {
    float phase = 0;
    std::vector<BoneAngles> angles;
};

/// How the body meets the ground, which decides the hips' placement.
enum class Gait {
    Stand,   ///< Both feet stay where they are; the hips sit as low as the lower foot needs.
    Stride,  ///< Feet take turns on the ground and stay put there; the root travels by what the stance foot pushes.
    Air,     ///< The hips hold their bind height, the feet go where the angles put them.
};

/// What a clip is baked from. Key poses are eased through with a smooth curve, then sampled densely, so the
/// baked keys can carry the root travel that keeps a stance foot planted.
struct ClipRecipe {
    std::string name;
    bool loop = true;
    Gait gait = Gait::Stand;
    /// Stride: metres a second of root travel, which sets the length. Otherwise the length in seconds.
    float speedOrLength = 1;
    /// Stride: the part of a cycle each foot stands; the left foot lands at phase 0, the right one at 0.5. At 0.5 or
    /// more (a walk) the lower foot stands, so the exact moments of landing come from the poses.
    float contact = 0.5f;
    /// The poses cover phases 0 to 0.5; the second half is their mirror image with the sides swapped.
    bool halfCycle = false;
    /// Left and right mirrored as a whole (turns a left strafe into a right one).
    bool mirrored = false;
    /// Played backwards (turns a forward walk into a backward one).
    bool reversed = false;
    /// Footstep volume sent with the step events at foot contacts; no events when 0.
    float stepVolume = 0;
    /// The clip says whether each foot is on the ground. Clips of the upper-body layers leave that to the base layer,
    /// whose stance they play over.
    bool footCurves = true;
    /// Left-side rows also drive the right side, mirrored.
    bool symmetric = false;
    std::vector<KeyPose> poses;
};

/// Where a stride clip's feet stand: for each foot (0 left, 1 right), the phases its contact starts and ends.
struct FootContact {
    float start = 0, end = 0;
};
FootContact ContactOf(const ClipRecipe& recipe, const Engine::Skeleton& skeleton, int foot);

/// Bakes a recipe on a skeleton into a clip: rotations for every bone the poses name, and the hips' track with the
/// root travel (stride clips play with root motion). Step events ("PlayStepSound" with the volume, and
/// "PlayFootstepSound") fire where a foot lands, and the "LeftFoot"/"RightFoot" curves are 1 while that foot stands.
Engine::ClipPtr BakeClip(const ClipRecipe& recipe, const Engine::Skeleton& skeleton);

/// The eased angles of every bone the recipe names at a phase, with its mirroring and reversal applied.
std::vector<BoneAngles> PoseAt(const ClipRecipe& recipe, float phase);

}  // namespace Wavebreak
