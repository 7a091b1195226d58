/*
 * Reads poses and root motion from keyframed clips. Sample writes the tracks into a pose and, in a
 * clip with root motion, takes the root's ground travel and heading out of it; RootMotion returns
 * that travel as a step between two times. Both measure it with FrameAt, so what one removes the
 * other hands back. Keys must be sorted by time, because Bracket uses a binary search.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/math/Math.h"

namespace Engine {

// The second step is read in the frame where the first one ends: after a move of (0, 0, 2) with a
// half turn, a further (0, 0, 1) ends at (0, 0, 1). Normalizing keeps rounding errors from
// building up over many steps.
RootDelta Compose(const RootDelta& first, const RootDelta& then) {
    return {first.position + first.rotation * then.position, Normalized(first.rotation * then.rotation)};
}

// In a clip of 2 seconds, 1.25 gives 0.5 seconds when it loops and 2 seconds when it does not.
float AnimationClip::TimeAt(float normalizedTime) const {
    if (length <= 0) return 0;
    if (loop) return Repeat(normalizedTime, 1.0f) * length;
    return Clamp01(normalizedTime) * length;
}

const BoneTrack* AnimationClip::Track(std::string_view bone) const {
    for (const BoneTrack& track : tracks)
        if (track.bone == bone) return &track;
    return nullptr;
}

void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

namespace ClipSampling {
namespace {

/// The key pair around `time` and how far between them it lies.
template <class T>
std::pair<size_t, float> Bracket(std::span<const TrackKey<T>> keys, float time) {
    // The keys must not be empty, which the callers check. At both ends the fraction is 0, which
    // tells them not to read the key after the index.
    if (time <= keys.front().time) return {0, 0.0f};
    if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const TrackKey<T>& key) { return t < key.time; });
    // With keys at 0, 0.5 and 1, a time of 0.75 finds next = 2 and returns index 1 with a fraction
    // of 0.5.
    const size_t next = static_cast<size_t>(after - keys.begin());
    const float span = keys[next].time - keys[next - 1].time;
    return {next - 1, span > 0 ? (time - keys[next - 1].time) / span : 0.0f};
}

/// The root's ground frame at a time: yaw and ground offset since the clip's start.
struct GroundFrame {
    Vec3 offset{0, 0, 0};
    Quat yaw{1, 0, 0, 0};
};

float YawDegrees(const Quat& rotation) {
    const Vec3 forward = rotation * kForward;
    return std::atan2(forward.x, forward.z) * kRadToDeg;
}

GroundFrame FrameAt(const BoneTrack& track, float seconds) {
    GroundFrame frame;
    if (!track.positions.empty()) {
        const Vec3 start = track.positions.front().value;
        const Vec3 now = SampleVector(track.positions, seconds);
        // Height is left out, so rising and falling stay in the pose.
        frame.offset = {now.x - start.x, 0, now.z - start.z};
    }
    if (!track.rotations.empty()) {
        const float start = YawDegrees(track.rotations.front().value);
        // DeltaAngle takes the short way round: from 170 to -170 is a turn of 20 degrees.
        frame.yaw = AngleAxis(DeltaAngle(start, YawDegrees(SampleRotation(track.rotations, seconds))), kUp);
    }
    return frame;
}

// The step is expressed in the frame at a, so the steps from a to b and from b to c join up
// through Compose.
RootDelta Between(const BoneTrack& track, float a, float b) {
    const GroundFrame from = FrameAt(track, a);
    const GroundFrame to = FrameAt(track, b);
    const Quat back = Inverse(from.yaw);
    return {back * (to.offset - from.offset), Normalized(back * to.yaw)};
}

}  // namespace

Quat SampleRotation(std::span<const TrackKey<Quat>> keys, float time) {
    if (keys.empty()) return kIdentity;
    const auto [index, t] = Bracket(keys, time);
    if (t <= 0) return keys[index].value;
    return BlendRotation(keys[index].value, keys[index + 1].value, t);
}

Vec3 SampleVector(std::span<const TrackKey<Vec3>> keys, float time) {
    if (keys.empty()) return Vec3{0};
    const auto [index, t] = Bracket(keys, time);
    if (t <= 0) return keys[index].value;
    return keys[index].value + (keys[index + 1].value - keys[index].value) * t;
}

void Sample(const AnimationClip& clip, std::span<const int> bones, int rootTrack, float seconds,
            std::span<BoneLocal> pose, std::span<const float> mask) {
    for (size_t i = 0; i < clip.tracks.size() && i < bones.size(); ++i) {
        // A track with a negative bone index is skipped. The mask only switches bones on or off: a
        // weight of 0.1 is written as fully as 1.
        if (bones[i] < 0 || (!mask.empty() && mask[static_cast<size_t>(bones[i])] <= 0)) continue;
        const BoneTrack& track = clip.tracks[i];
        BoneLocal& bone = pose[static_cast<size_t>(bones[i])];
        if (!track.rotations.empty()) bone.rotation = SampleRotation(track.rotations, seconds);
        if (!track.positions.empty()) bone.position = SampleVector(track.positions, seconds);
        if (!track.scales.empty()) bone.scale = SampleVector(track.scales, seconds);
        if (clip.rootMotion && static_cast<int>(i) == rootTrack) {
            const GroundFrame frame = FrameAt(track, seconds);
            const Quat back = Inverse(frame.yaw);
            bone.position = back * (bone.position - frame.offset);
            bone.rotation = Normalized(back * bone.rotation);
        }
    }
}

RootDelta RootMotion(const AnimationClip& clip, int rootTrack, float from, float to) {
    if (!clip.rootMotion || rootTrack < 0 || rootTrack >= static_cast<int>(clip.tracks.size()) || to <= from ||
        clip.length <= 0)
        return {};
    const BoneTrack& track = clip.tracks[static_cast<size_t>(rootTrack)];
    if (!clip.loop) return Between(track, Clamp01(from) * clip.length, Clamp01(to) * clip.length);
    // Times count cycles and must arrive unwrapped. FrameAt starts from zero again in each cycle,
    // so a step over the seam is joined from parts: 0.75 to 2.25 in a clip of 2 seconds is 1.5 to
    // 2, one whole cycle, then 0 to 0.5.
    const float startCycle = std::floor(from);
    const float endCycle = std::floor(to);
    const float a = (from - startCycle) * clip.length;
    const float b = (to - endCycle) * clip.length;
    if (startCycle == endCycle) return Between(track, a, b);
    RootDelta delta = Between(track, a, clip.length);
    const RootDelta cycle = Between(track, 0, clip.length);
    const int wholeCycles = static_cast<int>(endCycle - startCycle) - 1;
    for (int i = 0; i < wholeCycles; ++i) delta = Compose(delta, cycle);
    return Compose(delta, Between(track, 0, b));
}

}  // namespace ClipSampling
}  // namespace Engine
