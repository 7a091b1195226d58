/*
 * Advances each layer's state machine by one time step and collects what that step yields: clip
 * events, root motion and perhaps a new transition. Motions are handled as weighted clips, found
 * by slot, from which length, looping, events and root motion are all worked out. StepLayer only
 * queues events; SendEvents delivers them later, so message handlers do not run in the middle of
 * stepping.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/BlendWeights.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace Engine {

// Clips and their bindings to the skeleton.

const AnimationClip* Animator::ClipAt(int slot) const {
    // An unset slot of -1 ends here as null. The bound comes from the overrides, yet the same
    // index then reads the base clips, so the two lists have to match in size.
    if (slot < 0 || slot >= static_cast<int>(overrides.size())) return nullptr;
    const size_t at = static_cast<size_t>(slot);
    return overrides[at] ? overrides[at].get() : controller->BaseClips()[at].get();
}

// The slot must resolve to a clip, as the pointer is used without a test. Because the cached clip
// is compared with the current one, swapping an override leads to a new match on the next use.
Animator::SlotBinding& Animator::Binding(int slot) {
    SlotBinding& binding = bindings[static_cast<size_t>(slot)];
    const AnimationClip* clip = ClipAt(slot);
    if (binding.boundClip == clip) return binding;
    // First use of this clip in this slot: match its tracks to bones once.
    binding.boundClip = clip;
    binding.bones.assign(clip->tracks.size(), -1);
    binding.rootTrack = -1;
    const int hips = skeleton->Find(HumanBone::Hips);
    for (size_t t = 0; t < clip->tracks.size(); ++t) {
        binding.bones[t] = skeleton->Find(clip->tracks[t].bone);
        if (hips >= 0 && binding.bones[t] == hips) binding.rootTrack = static_cast<int>(t);
    }
    return binding;
}

// Fills the list with the clips that count and returns how many entries are valid. Children past
// kMaxBlendChildren are ignored, and those without a clip or weight are left out. The share of a
// missing clip is not handed to the others, so the weights can add up to less than 1.
size_t Animator::ActiveClips(const Motion& motion, ClipList& list) const {
    if (motion.kind == Motion::Kind::Clip) {
        const AnimationClip* clip = ClipAt(motion.slot);
        list[0] = {motion.slot, clip, 1.0f};
        return clip ? 1 : 0;
    }
    const size_t used = std::min(motion.children.size(), kMaxBlendChildren);
    std::array<float, kMaxBlendChildren> weights{}, thresholds{};
    std::array<Vec2, kMaxBlendChildren> positions{};
    for (size_t i = 0; i < used; ++i) {
        thresholds[i] = motion.children[i].threshold;
        positions[i] = motion.children[i].position;
    }
    const auto defs = std::span<const ParameterDef>(controller->parameters);
    const float x = NumberOf(motion.indexX, defs, values);
    if (motion.kind == Motion::Kind::Blend1D)
        BlendWeights1D({thresholds.data(), used}, x, {weights.data(), used});
    else
        BlendWeights2D({positions.data(), used}, Vec2{x, NumberOf(motion.indexY, defs, values)},
                       {weights.data(), used});
    size_t count = 0;
    for (size_t i = 0; i < used; ++i)
        if (const AnimationClip* clip = ClipAt(motion.children[i].slot); clip && weights[i] > 0)
            list[count++] = {motion.children[i].slot, clip, weights[i]};
    return count;
}

// Weighted mean of the clip lengths: 1 s at 0.25 and 2 s at 0.75 give 1.75 s. Without clips it is
// 0, for which Step returns no progress.
float Animator::MotionLength(const Motion& motion) const {
    float length = 0;
    ForEachClip(motion, [&](int, const AnimationClip& clip, float weight) { length += clip.length * weight; });
    return length;
}

// One looping clip is enough to make the whole blend loop.
bool Animator::MotionLoops(const Motion& motion) const {
    bool loops = false;
    ForEachClip(motion, [&](int, const AnimationClip& clip, float) { loops = loops || clip.loop; });
    return loops;
}

float Animator::StateSpeed(const StateDef& state) const {
    if (state.speedIndex < 0) return state.speed;
    return state.speed * NumberOf(state.speedIndex, controller->parameters, values);
}

// Advancing the state machines.

namespace {

// Converts seconds to normalised time: 0.5 s at speed 2 in a 4 s motion is a step of 0.25. The
// length test avoids a division by zero.
float Step(float seconds, float speed, float length) {
    return length > 0 ? seconds * speed / length : 0.0f;
}

}  // namespace

void Animator::StepLayer(int l, float seconds) {
    const LayerDef& def = controller->layers[static_cast<size_t>(l)];
    LayerPlayback& playback = layers[static_cast<size_t>(l)];
    if (def.states.empty() || playback.current.state < 0) return;
    const auto stepOf = [&](const Playback& p) {
        if (p.state < 0) return 0.0f;
        const StateDef& state = def.states[static_cast<size_t>(p.state)];
        return Step(seconds, StateSpeed(state), MotionLength(state.motion));
    };
    // Advancing comes first because events and root motion both read the span from previous to
    // time. Each side of a fade steps by its own speed and length.
    StateMachine::Advance(playback, stepOf(playback.current), stepOf(playback.next), seconds);
    if (def.events) {
        // When a fade started from a snapshot, the outgoing side is a frozen pose rather than a
        // playing state, so it sends no events.
        if (!playback.fromSnapshot) QueueEvents(def, playback.current);
        if (playback.fading) QueueEvents(def, playback.next);
    }
    // Only the base layer moves the object, and it does so before a new transition can change the
    // playback that covered this step.
    if (l == 0) AddRootMotion(playback);

    const Playback& source = playback.fading ? playback.next : playback.current;
    const bool loops = MotionLoops(def.states[static_cast<size_t>(source.state)].motion);
    const Transition* fired = StateMachine::Choose(def, playback, controller->parameters, values, loops);
    if (!fired) return;
    StateMachine::ConsumeTriggers(*fired, controller->parameters, values);
    LayerBuffers& buffer = buffers[static_cast<size_t>(l)];
    // A transition that interrupts a fade has no single state to leave, so the mixed pose is kept
    // to fade from. Sampling follows stepping in Evaluate, so the buffer still holds the pose
    // sampled last. The fading flag must be read before Begin sets up the new transition.
    if (playback.fading) buffer.snapshot = buffer.pose;
    StateMachine::Begin(playback, fired->target, fired->duration, fired->offset);
}

void Animator::QueueEvents(const LayerDef& def, const Playback& playback) {
    const Motion& motion = def.states[static_cast<size_t>(playback.state)].motion;
    // A blend sends the events of its heaviest clip only, so footsteps of neighbouring clips do not double.
    int best = -1;
    float bestWeight = 0;
    ForEachClip(motion, [&](int slot, const AnimationClip&, float weight) {
        // Strictly greater, so of equally heavy clips the first one wins.
        if (weight > bestWeight) {
            best = slot;
            bestWeight = weight;
        }
    });
    const AnimationClip* clip = ClipAt(best);
    if (!clip || clip->events.empty()) return;
    const ClipPtr& owner = overrides[static_cast<size_t>(best)] ? overrides[static_cast<size_t>(best)]
                                                                : controller->BaseClips()[static_cast<size_t>(best)];
    ClipSampling::CrossedEvents(*clip, playback.previous, playback.time, [&](const AnimationEvent& event) {
        // The event is queued by address, which is valid only as long as its clip, so the clip's
        // owner goes into the entry with it.
        pending.push_back({owner, &event});
    });
}

bool Animator::SendEvents() {
    const Handle self = GetHandle();
    for (size_t i = 0; i < pending.size(); ++i) {
        const AnimationEvent& event = *pending[i].event;
        Owner().SendMessage(Message{event.name, event.text, event.number, event.integer});
        // A handler may have destroyed or stopped this animator, or its object.
        if (!Trackable::Resolve(self) || !IsLive() || !ready) {
            pending.clear();
            return false;
        }
    }
    pending.clear();
    return true;
}

void Animator::AddRootMotion(const LayerPlayback& playback) {
    const auto deltaOf = [&](const Playback& p) {
        // The rotation sum starts from zero rather than identity, which would pull the average
        // toward no turn.
        RootDelta sum{Vec3{0}, Quat{0, 0, 0, 0}};
        const Motion& motion = controller->layers[0].states[static_cast<size_t>(p.state)].motion;
        ForEachClip(motion, [&](int slot, const AnimationClip& clip, float weight) {
            const RootDelta d = ClipSampling::RootMotion(clip, Binding(slot).rootTrack, p.previous, p.time);
            sum.position += d.position * weight;
            // A quaternion and its negative are the same rotation, so one that points away from
            // the sum is added with its sign flipped; otherwise the two would partly cancel.
            sum.rotation = sum.rotation + d.rotation * (Dot(sum.rotation, d.rotation) < 0 ? -weight : weight);
        });
        // With no clips the sum is still zero and cannot be normalised, so it becomes the
        // identity.
        sum.rotation = Dot(sum.rotation, sum.rotation) > 0 ? Normalized(sum.rotation) : kIdentity;
        return sum;
    };
    const float fade = playback.FadeWeight();
    RootDelta delta = playback.fromSnapshot ? RootDelta{} : deltaOf(playback.current);
    if (playback.fading) {
        const RootDelta incoming = deltaOf(playback.next);
        // With a fade of 0.25, an outgoing step of 0.04 and an incoming one of 0.08 give 0.03 +
        // 0.02 = 0.05.
        delta.position = delta.position * (1 - fade) + incoming.position * fade;
        delta.rotation = Nlerp(delta.rotation, incoming.rotation, fade);
    }
    rootDelta = delta;
}

}  // namespace Engine
