/*
 * Turns a recipe of key poses into a sampled animation clip. The recipe is first posed at evenly
 * spaced phases to learn where the ankles are relative to the hips, and from these frames come the
 * foot contacts and the path of the hips. `BakeClip` then sets the clip's length, writes the bone
 * keys, and adds foot curves and step events from the same contacts. Everything works in phase
 * from 0 to 1 and is turned into seconds only when keys and events are written.
 */
#include "content/characters/ClipBaking.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/characters/PoseMath.h"
#include "engine/math/Math.h"

namespace Wavebreak {

using namespace Engine;

namespace {

// Baked samples per cycle: dense enough that interpolating between them keeps a planted foot within millimetres.
constexpr int kSamplesPerCycle = 64;
constexpr float kFlightLift = 0.05f;  // metres the hips rise above a straight line over a running flight
constexpr float kCurveRamp = 0.04f;   // phase over which a foot's contact weight fades in and out

// The start is inside and the end is not, so contacts that meet never both hold. A contact may run
// over the end of the cycle: 0.9 to 0.3 holds 0.95 and 0.1 but not 0.3. Phase 1 counts as phase 0.
bool Within(float phase, FootContact contact) {
    const float p = phase - std::floor(phase);
    if (contact.start <= contact.end) return p >= contact.start && p < contact.end;
    return p >= contact.start || p < contact.end;
}

struct Frame {
    std::vector<BoneLocal> pose;
    Vec3 feet[2];  // ankles relative to the hips' ground point
};

// Bones the recipe doesn't name stay in their bind pose, and named bones the skeleton lacks are
// skipped. The hips and both feet are looked up without a check, so the skeleton must have them.
Frame FrameAt(const ClipRecipe& recipe, const Skeleton& skeleton, float phase) {
    Frame frame;
    frame.pose = skeleton.BindPose();
    for (const BoneAngles& angles : PoseAt(recipe, phase)) {
        const int bone = skeleton.Find(angles.bone);
        if (bone >= 0) frame.pose[static_cast<size_t>(bone)].rotation = Euler(angles.degrees);
    }
    const int hips = skeleton.Find(HumanBone::Hips);
    // With the hips at height 0, a foot's y is its drop below them, a negative number for a
    // hanging leg.
    frame.pose[static_cast<size_t>(hips)].position.y = 0;
    const std::vector<Vec3> places = BonePositions(skeleton, frame.pose);
    frame.feet[0] = places[static_cast<size_t>(skeleton.Find(HumanBone::LeftFoot))];
    frame.feet[1] = places[static_cast<size_t>(skeleton.Find(HumanBone::RightFoot))];
    return frame;
}

// Gives 65 frames for 64 steps: the last one, at phase 1, closes the cycle and lets the path
// measure a whole cycle's travel.
std::vector<Frame> Frames(const ClipRecipe& recipe, const Skeleton& skeleton) {
    std::vector<Frame> frames;
    for (int i = 0; i <= kSamplesPerCycle; ++i)
        frames.push_back(FrameAt(recipe, skeleton, static_cast<float>(i) / kSamplesPerCycle));
    return frames;
}

/// The contacts a recipe states: the left foot from phase 0, the right one from 0.5.
FootContact StatedContact(const ClipRecipe& recipe, int foot) {
    const int side = recipe.mirrored ? 1 - foot : foot;
    const float start = side == 0 ? 0.0f : 0.5f;
    FootContact contact{start, start + recipe.contact};
    // Playing backwards swaps landing and lifting: a contact of 0 to 0.35 becomes 0.65 to 1, which
    // wraps to 0.65 to 0.
    if (recipe.reversed) contact = {1 - contact.end, 1 - contact.start};
    const auto wrap = [](float p) { return p - std::floor(p); };
    return {wrap(contact.start), wrap(contact.end)};
}

/// Contacts where the lower foot stands: each starts at the first sample where that foot is the lower one.
std::array<FootContact, 2> LowerFootContacts(const std::vector<Frame>& frames) {
    const auto lower = [&](size_t i) { return frames[i].feet[0].y <= frames[i].feet[1].y ? 0 : 1; };
    std::array<FootContact, 2> contacts{};
    // The closing frame repeats the first, so it is left out, and sample 0 is compared with sample
    // 63 instead.
    const size_t cycle = frames.size() - 1;
    for (size_t i = 0; i < cycle; ++i) {
        const int now = lower(i), before = lower((i + cycle - 1) % cycle);
        if (now == before) continue;
        const float phase = static_cast<float>(i) / kSamplesPerCycle;
        // One foot's landing is the other's lifting, so the two contacts leave no gap. If the
        // right foot becomes the lower one at sample 33, its start and the left foot's end are
        // both 0.515625. This expects one change each way per cycle, as a later one overwrites the
        // phase.
        contacts[static_cast<size_t>(now)].start = phase;
        contacts[static_cast<size_t>(before)].end = phase;
    }
    return contacts;
}

std::array<FootContact, 2> Contacts(const ClipRecipe& recipe, const std::vector<Frame>& frames) {
    // Below 0.5 the stated contacts leave gaps in which neither foot stands, which makes the
    // flight of a run: at 0.35 the left foot lifts at 0.35 and the right one lands at 0.5.
    if (recipe.contact >= 0.5f) return LowerFootContacts(frames);
    return {StatedContact(recipe, 0), StatedContact(recipe, 1)};
}

/// The hips' placement per sample: ground travel in x and z, height in y.
std::vector<Vec3> HipsPath(const ClipRecipe& recipe, const std::vector<Frame>& frames, float ankle, float bindHeight) {
    const size_t count = frames.size();
    std::vector<Vec3> path(count, Vec3{0, bindHeight, 0});
    if (recipe.gait == Gait::Air) return path;
    // Puts the lower ankle exactly at `ankle` above the ground. With feet at -0.80 and -0.70 and
    // an ankle height of 0.08, the hips sit at 0.88.
    for (size_t i = 0; i < count; ++i) path[i].y = ankle - std::min(frames[i].feet[0].y, frames[i].feet[1].y);
    if (recipe.gait == Gait::Stand) return path;

    const std::array<FootContact, 2> contacts = Contacts(recipe, frames);
    std::vector<int> stance(count, -1);
    int previous = -1;
    // `anchor` is the ground spot where the stance foot is pinned, and `velocity` is the hips'
    // travel per sample, not per second.
    Vec3 anchor{0}, velocity{0};
    for (size_t i = 0; i < count; ++i) {
        const float phase = static_cast<float>(i) / kSamplesPerCycle;
        // The foot already standing is asked first, so the stance passes on only once its contact
        // is over.
        int foot = previous >= 0 && Within(phase, contacts[previous]) ? previous : -1;
        for (int f = 0; f < 2 && foot < 0; ++f)
            if (Within(phase, contacts[f])) foot = f;
        // With no foot to push from, the hips coast on at their last speed.
        Vec3 root = i == 0 ? Vec3{0} : path[i - 1] + velocity;
        // On a change the old foot stays pinned for this one sample more, and the new foot is
        // anchored from the resulting place. Anchoring it from anywhere else would make the hips
        // jump.
        if (previous >= 0 && foot != previous) root = anchor - frames[i].feet[previous];
        if (foot >= 0 && foot != previous) anchor = root + frames[i].feet[foot];
        // The pose moves the foot, and the hips move the opposite way to hold it still: an ankle
        // going from 0.30 to 0.25 in front of the hips carries them 0.05 forward.
        if (foot >= 0) root = anchor - frames[i].feet[foot];
        if (i > 0) velocity = Vec3{root.x, 0, root.z} - Vec3{path[i - 1].x, 0, path[i - 1].z};
        path[i].x = root.x;
        path[i].z = root.z;
        stance[i] = foot;
        previous = foot;
    }
    // In flight the hips follow a low arc between take-off and landing heights.
    for (size_t i = 0; i < count; ++i) {
        if (stance[i] >= 0 || i == 0) continue;
        size_t end = i;
        while (end < count - 1 && stance[end] < 0) ++end;
        const float from = path[i - 1].y, to = path[end].y;
        for (size_t j = i; j < end; ++j) {
            // Samples 20 to 23 in the air give 0.2 to 0.8, so standing samples 19 and 24 are the
            // ends at 0 and 1. The lift term is zero at both ends and reaches the whole
            // `kFlightLift` at 0.5.
            const float s = static_cast<float>(j - i + 1) / static_cast<float>(end - i + 1);
            path[j].y = from + (to - from) * s + kFlightLift * 4 * s * (1 - s);
        }
        i = end;
    }
    return path;
}

/// 1 while the foot stands, easing in just before it lands and out as it lifts, sampled on the bake's grid.
void AddContactCurve(AnimationClip& clip, const char* parameter, FootContact contact) {
    const auto weight = [&](float phase) {
        if (Within(phase, contact)) return 1.0f;
        // Both distances are measured around the cycle. For a contact from 0 to 0.35, phase 0.98
        // is 0.02 before landing, half the ramp, and weighs 0.5.
        const float untilLanding = contact.start - phase + (contact.start < phase ? 1 : 0);
        const float sinceLifting = phase - contact.end + (phase < contact.end ? 1 : 0);
        return std::max(0.0f, 1 - std::min(untilLanding, sinceLifting) / kCurveRamp);
    };
    Curve curve;
    for (int i = 0; i <= kSamplesPerCycle; ++i) {
        const float phase = static_cast<float>(i) / kSamplesPerCycle;
        curve.AddKey({phase * clip.length, weight(phase), 0, 0});
    }
    clip.curves.push_back({parameter, std::move(curve)});
}

void AddSteadyCurve(AnimationClip& clip, const char* parameter, float value) {
    Curve curve;
    curve.AddKey({0, value, 0, 0});
    curve.AddKey({clip.length, value, 0, 0});
    clip.curves.push_back({parameter, std::move(curve)});
}

void AddSteps(AnimationClip& clip, const ClipRecipe& recipe, const std::array<FootContact, 2>& contacts) {
    for (int foot = 0; foot < 2; ++foot) {
        const float time = contacts[static_cast<size_t>(foot)].start * clip.length;
        clip.events.push_back({time, "PlayStepSound", "", recipe.stepVolume, foot});
        clip.events.push_back({time, "PlayFootstepSound", "", recipe.stepVolume, foot});
    }
    // The left foot's events are pushed first but can come later: a mirrored recipe with a contact
    // of 0.35 lands the left foot at phase 0.5 and the right one at 0.
    clip.SortEvents();
}

}  // namespace

FootContact ContactOf(const ClipRecipe& recipe, const Skeleton& skeleton, int foot) {
    return Contacts(recipe, Frames(recipe, skeleton))[static_cast<size_t>(foot)];
}

ClipPtr BakeClip(const ClipRecipe& recipe, const Skeleton& skeleton) {
    const int hips = skeleton.Find(HumanBone::Hips);
    const float bindHeight = skeleton.bones[static_cast<size_t>(hips)].bind.position.y;
    const float ankle = bindHeight - BindDrop(skeleton);

    const std::vector<Frame> frames = Frames(recipe, skeleton);
    const std::vector<Vec3> path = HipsPath(recipe, frames, ankle, bindHeight);

    float length = recipe.speedOrLength;
    if (recipe.gait == Gait::Stride) {
        const Vec3 travel = path.back() - path.front();
        // A stride's length follows from its poses: a cycle that covers 1.4 metres at 2 metres a
        // second lasts 0.7 seconds. The path must therefore be complete first, and the speed must
        // not be zero.
        length = std::sqrt(travel.x * travel.x + travel.z * travel.z) / recipe.speedOrLength;
    }
    auto clip = std::make_shared<AnimationClip>(recipe.name, length, recipe.loop);
    clip->rootMotion = recipe.gait == Gait::Stride;
    std::vector<BoneTrack> tracks(static_cast<size_t>(skeleton.Count()));
    for (size_t i = 0; i < frames.size(); ++i) {
        const float time = static_cast<float>(i) / kSamplesPerCycle * length;
        // The angles are asked for again because a frame's pose holds every bone, while only those
        // the recipe names should get keys.
        for (const BoneAngles& angles : PoseAt(recipe, static_cast<float>(i) / kSamplesPerCycle)) {
            const int bone = skeleton.Find(angles.bone);
            if (bone >= 0) tracks[static_cast<size_t>(bone)].rotations.push_back({time, Euler(angles.degrees)});
        }
        tracks[static_cast<size_t>(hips)].positions.push_back({time, path[i]});
    }
    for (size_t bone = 0; bone < tracks.size(); ++bone) {
        // A bone without keys gets no track, so the clip says nothing about it.
        if (tracks[bone].rotations.empty() && tracks[bone].positions.empty()) continue;
        tracks[bone].bone = skeleton.bones[bone].name;
        clip->tracks.push_back(std::move(tracks[bone]));
    }
    if (recipe.gait == Gait::Stride) {
        const std::array<FootContact, 2> contacts = Contacts(recipe, frames);
        AddContactCurve(*clip, "LeftFoot", contacts[0]);
        AddContactCurve(*clip, "RightFoot", contacts[1]);
        if (recipe.stepVolume > 0) AddSteps(*clip, recipe, contacts);
    } else if (recipe.footCurves) {
        // Standing clips keep both feet on the ground throughout; airborne ones have neither there.
        const float standing = recipe.gait == Gait::Stand ? 1.0f : 0.0f;
        AddSteadyCurve(*clip, "LeftFoot", standing);
        AddSteadyCurve(*clip, "RightFoot", standing);
    }
    return clip;
}

}  // namespace Wavebreak
