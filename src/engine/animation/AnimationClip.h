#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/math/Curve.h"

namespace Engine {

/// A value of one channel at a time in a clip.
template <class T>
struct TrackKey {
    float time = 0;
    T value{};
};

/// The keys of one bone, each channel sorted by time. An empty channel leaves that part of the bone to the bind
/// pose. Rotations interpolate along the shorter arc (normalised linearly, so keys should lie within about 45
/// degrees of each other), positions and scales linearly; outside its keys a channel holds.
struct BoneTrack {
    std::string bone;
    std::vector<TrackKey<Quat>> rotations;
    std::vector<TrackKey<Vec3>> positions;
    std::vector<TrackKey<Vec3>> scales;
};

/// A named call at a moment of the clip, sent to every component of the animated object.
struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string text;
    float number = 0;
    int integer = 0;
};

/// A curve that writes an animator float parameter of the same name while the clip plays.
struct ParameterCurve {
    std::string parameter;
    Curve curve;
};

/// Motion of the character's root over a stretch of a clip, in the root's frame at the stretch's start: a ground
/// offset (metres) and a turn about the vertical.
struct RootDelta {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};
RootDelta Compose(const RootDelta& first, const RootDelta& then);

/// Key tracks over `length` seconds, shared by every animator that plays them. With `rootMotion` the ground
/// travel and turn of the root-motion bone (named by the skeleton's hips) is taken out of the pose and handed to the
/// animator as motion instead; the pose keeps the bone's height and tilt.
class AnimationClip {
public:
    std::string name;
    float length = 1;
    bool loop = true;
    bool rootMotion = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  ///< Sorted by time.
    std::vector<ParameterCurve> curves;

    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = true)
        : name(std::move(name)), length(length), loop(loop) {}

    /// Seconds into the clip at a normalised time (1 is one play through); looping clips wrap, others clamp.
    float TimeAt(float normalizedTime) const;
    /// The track for a bone name, or null.
    const BoneTrack* Track(std::string_view bone) const;
    /// Sorts the events by time; call after filling them out of order.
    void SortEvents();
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Sampling: `bones[i]` is the skeleton bone that track i drives, or -1. Bones without a track keep what `pose`
/// held, so fill it with the bind pose first.
namespace ClipSampling {

Quat SampleRotation(std::span<const TrackKey<Quat>> keys, float time);
Vec3 SampleVector(std::span<const TrackKey<Vec3>> keys, float time);
/// Writes the clip's tracked bones at `seconds`; with root motion the root track `rootTrack` is made relative to
/// the root's ground frame. Bones a non-empty `mask` gives 0 are skipped.
void Sample(const AnimationClip& clip, std::span<const int> bones, int rootTrack, float seconds,
            std::span<BoneLocal> pose, std::span<const float> mask = {});
/// The root motion from normalised time `from` to `to` (to >= from), across loop wraps; zero without root motion.
RootDelta RootMotion(const AnimationClip& clip, int rootTrack, float from, float to);

/// Calls `fire(event)` for each event the normalised time passes in (from, to], wrapping for a looping clip; an
/// event at the very start fires when the time first leaves it. Non-looping clips fire each event once.
template <class Fire>
void CrossedEvents(const AnimationClip& clip, float from, float to, Fire&& fire);

}  // namespace ClipSampling

template <class Fire>
void ClipSampling::CrossedEvents(const AnimationClip& clip, float from, float to, Fire&& fire) {
    if (clip.events.empty() || to <= from || clip.length <= 0) return;
    // Seconds in (a, b]; a start below zero takes in an event at the clip's very start.
    const auto fireBetween = [&](float a, float b) {
        for (const AnimationEvent& event : clip.events)
            if (event.time > a && event.time <= b) fire(event);
    };
    constexpr float kFromStart = -1;
    if (!clip.loop) {
        const float b = std::min(to, 1.0f) * clip.length;
        const float a = from <= 0 ? kFromStart : std::min(from, 1.0f) * clip.length;
        if (b > a) fireBetween(a, b);
        return;
    }
    const float startCycle = std::floor(from);
    const float endCycle = std::floor(to);
    const float a = from <= 0 ? kFromStart : (from - startCycle) * clip.length;
    const float b = (to - endCycle) * clip.length;
    if (startCycle == endCycle) {
        fireBetween(a, b);
        return;
    }
    fireBetween(a, clip.length);
    // Whole cycles in between fire everything: a long frame on a short clip repeats them.
    const int wholeCycles = static_cast<int>(endCycle - startCycle) - 1;
    for (int i = 0; i < wholeCycles; ++i) fireBetween(kFromStart, clip.length);
    fireBetween(kFromStart, b);
}

}  // namespace Engine
