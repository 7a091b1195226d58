/*
 * Turns a clip recipe's few key poses into the bone angles at one phase of the clip. PoseAt
 * expands the recipe into a full list of poses, brings the phase into range, eases between the
 * keys and mirrors the result last. The easing pairs angles by index, so it depends on the
 * expansion giving the poses the same bones in the same order. Nothing is cached: each call
 * expands the recipe again.
 */
#include <algorithm>
#include <cmath>

#include "content/characters/ClipBaking.h"
#include "content/characters/PoseMath.h"

namespace Wavebreak {

using namespace Engine;

namespace {

BoneAngles Mirror(const BoneAngles& angles) {
    // A reflection across the body's middle plane keeps the turn about x and flips those about y
    // and z, so {10, 5, 3} becomes {10, -5, -3}.
    return {Opposite(angles.bone), {angles.degrees.x, -angles.degrees.y, -angles.degrees.z}};
}

KeyPose Mirror(const KeyPose& pose, float phaseShift) {
    KeyPose mirrored{pose.phase + phaseShift, {}};
    for (const BoneAngles& angles : pose.angles) mirrored.angles.push_back(Mirror(angles));
    return mirrored;
}

/// The recipe's poses over a whole cycle, each naming every bone any pose names.
std::vector<KeyPose> FullCycle(const ClipRecipe& recipe) {
    std::vector<KeyPose> poses;
    for (KeyPose pose : recipe.poses) {
        // n is fixed before copies are appended, so a copy is not mirrored again. A symmetric
        // recipe should name one side of a pair, as bones already present are not looked for.
        if (recipe.symmetric)
            for (size_t i = 0, n = pose.angles.size(); i < n; ++i)
                if (Opposite(pose.angles[i].bone) != pose.angles[i].bone) pose.angles.push_back(Mirror(pose.angles[i]));
        // Poses from 0.5 on give way to the mirrored first half: a key at 0.2 returns at 0.7.
        if (recipe.halfCycle && pose.phase >= 0.5f) continue;
        poses.push_back(std::move(pose));
    }
    if (recipe.halfCycle)
        for (size_t i = 0, n = poses.size(); i < n; ++i) poses.push_back(Mirror(poses[i], 0.5f));
    std::vector<HumanBone> bones;
    for (const KeyPose& pose : poses)
        for (const BoneAngles& angles : pose.angles)
            if (std::find(bones.begin(), bones.end(), angles.bone) == bones.end()) bones.push_back(angles.bone);
    for (KeyPose& pose : poses)
        for (HumanBone bone : bones) {
            const auto has = [&](const BoneAngles& a) { return a.bone == bone; };
            if (std::none_of(pose.angles.begin(), pose.angles.end(), has)) pose.angles.push_back({bone, Vec3{0}});
        }
    for (KeyPose& pose : poses)
        std::sort(pose.angles.begin(), pose.angles.end(),
                  [](const BoneAngles& a, const BoneAngles& b) { return a.bone < b.bone; });
    std::sort(poses.begin(), poses.end(), [](const KeyPose& a, const KeyPose& b) { return a.phase < b.phase; });
    return poses;
}

/// A pose of the list by index, wrapped into neighbouring cycles for a loop and held at the ends otherwise.
KeyPose Neighbour(const std::vector<KeyPose>& poses, int index, bool loop) {
    const int count = static_cast<int>(poses.size());
    if (!loop) return poses[static_cast<size_t>(std::clamp(index, 0, count - 1))];
    // With four poses, index -1 gives the last one a cycle earlier and index 5 the second one a
    // cycle later. An index may not lie below -count.
    const int cycle = index < 0 ? -1 : index / count;
    KeyPose pose = poses[static_cast<size_t>(index - cycle * count)];
    pose.phase += static_cast<float>(cycle);
    return pose;
}

/// Cubic Hermite through the key poses, with tangents from the neighbours (no overshoot past a held end).
std::vector<BoneAngles> Ease(const std::vector<KeyPose>& poses, float phase, bool loop) {
    const int count = static_cast<int>(poses.size());
    int next = 0;
    while (next < count && poses[static_cast<size_t>(next)].phase <= phase) ++next;
    if (!loop && (next == 0 || next == count)) return poses[static_cast<size_t>(next == 0 ? 0 : count - 1)].angles;
    const KeyPose p0 = Neighbour(poses, next - 2, loop), p1 = Neighbour(poses, next - 1, loop);
    const KeyPose p2 = Neighbour(poses, next, loop), p3 = Neighbour(poses, next + 1, loop);
    const float span = std::max(p2.phase - p1.phase, 1e-4f);
    const float t = (phase - p1.phase) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    const float in = std::max(p2.phase - p0.phase, 1e-4f), out = std::max(p3.phase - p1.phase, 1e-4f);
    std::vector<BoneAngles> result = p1.angles;
    for (size_t b = 0; b < result.size(); ++b) {
        const Vec3 a0 = p0.angles[b].degrees, a1 = p1.angles[b].degrees;
        const Vec3 a2 = p2.angles[b].degrees, a3 = p3.angles[b].degrees;
        // A tangent is the slope between the outer neighbours, scaled to this span: keys at 0, 0.2
        // and 0.5 give 0.3 / 0.5 = 0.6. At a held end the two poses on that side are the same, so
        // the slope is one-sided.
        const Vec3 m1 = (a2 - a0) * (span / in), m2 = (a3 - a1) * (span / out);
        result[b].degrees = a1 * h00 + m1 * h10 + a2 * h01 + m2 * h11;
    }
    return result;
}

}  // namespace

std::vector<BoneAngles> PoseAt(const ClipRecipe& recipe, float phase) {
    const std::vector<KeyPose> poses = FullCycle(recipe);
    if (poses.empty()) return {};
    float p = recipe.reversed ? 1 - phase : phase;
    // 1.25 wraps to 0.25 and -0.25 to 0.75. Without a loop the phase stays as it is and Ease holds
    // the end poses.
    if (recipe.loop) p -= std::floor(p);
    std::vector<BoneAngles> angles = Ease(poses, p, recipe.loop);
    if (recipe.mirrored)
        for (BoneAngles& a : angles) a = Mirror(a);
    return angles;
}

}  // namespace Wavebreak
