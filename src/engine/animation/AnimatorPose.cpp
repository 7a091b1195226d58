/*
 * Runs one animation frame: all layers step, events go out, each layer in use is sampled into its
 * own pose, the poses are combined, and the result is written to the bones before root motion and
 * IK. Clips are sampled over a copy of the bind pose, which gives bones without a track a defined
 * value. The scratch pose, blend weights and curve sums are shared between layers, so each layer
 * has to be finished before the next begins. UpdateSkins stands apart from this and turns the
 * current bone transforms into skinning matrices.
 */
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentAccess.h"
#include "engine/scene/Object.h"

namespace Engine {

void Animator::Evaluate(float seconds) {
    if (!ready || !IsLive() || layers.empty()) return;
    // A negative speed counts as zero, so the animator as a whole can be paused this way but not
    // run backwards.
    const float scaled = seconds * std::max(speed, 0.0f);
    rootDelta = {};
    for (int l = 0; l < LayerCount(); ++l) StepLayer(l, scaled);
    // Handlers run after all layers have stepped and before any bone is written, so an animator
    // stopped by one leaves the skeleton as it was.
    if (!SendEvents()) return;
    for (int l = 0; l < LayerCount(); ++l) SampleLayer(l);
    BlendLayers();
    WritePose();
    // Takes the unscaled time because rootDelta already contains the speed. Velocity then comes
    // out per second of frame time: at double speed it doubles.
    MoveRoot(seconds);
    if (!Trackable::Resolve(GetHandle()) || !IsLive()) return;
    if (WantsIK()) RunIK();
}

void Animator::SampleMotion(const Motion& motion, float normalizedTime, float weight, std::span<BoneLocal> sum,
                            std::span<const float> mask) {
    ForEachClip(motion, [&](int slot, const AnimationClip& clip, float share) {
        const SlotBinding& binding = Binding(slot);
        // Refilled for each clip; otherwise bones that this clip does not animate would keep the
        // values of the clip before it.
        std::copy(bindPose.begin(), bindPose.end(), scratch.begin());
        ClipSampling::Sample(clip, binding.bones, binding.rootTrack, clip.TimeAt(normalizedTime), scratch, mask);
        // A clip with a share of 0.4 in a state that has faded to 0.5 counts for 0.2.
        PoseBlend::Add(sum, blendWeights, scratch, weight * share);
    });
}

void Animator::GatherCurves(const Motion& motion, float normalizedTime, float weight) {
    ForEachClip(motion, [&](int, const AnimationClip& clip, float share) {
        for (const ParameterCurve& curve : clip.curves) {
            const int at = controller->FindParameter(curve.parameter);
            // Curves that name no parameter, or one that is not a float, are skipped.
            if (at < 0 || controller->parameters[static_cast<size_t>(at)].type != ParameterType::Float) continue;
            curveSums[static_cast<size_t>(at)] += curve.curve.Evaluate(clip.TimeAt(normalizedTime)) * weight * share;
            curveWeights[static_cast<size_t>(at)] += weight * share;
        }
    });
}

void Animator::ApplyCurves(float layerWeight) {
    for (size_t p = 0; p < curveWeights.size(); ++p) {
        const float weight = curveWeights[p];
        if (weight <= 0) continue;
        // Clips without the curve hold the value where it was, by their share.
        values[p].number = Lerp(values[p].number, curveSums[p] / weight, Clamp01(weight) * layerWeight);
        // The sums are shared, so they are emptied here for the next layer.
        curveSums[p] = 0;
        curveWeights[p] = 0;
    }
}

void Animator::SampleLayer(int l) {
    const LayerDef& def = controller->layers[static_cast<size_t>(l)];
    LayerPlayback& playback = layers[static_cast<size_t>(l)];
    // A layer nobody sees is not sampled; its state machine has still run.
    if ((l > 0 && playback.weight <= 0) || playback.current.state < 0) return;
    Pose& pose = buffers[static_cast<size_t>(l)].pose;
    const std::span<const float> mask = buffers[static_cast<size_t>(l)].mask;
    const float fade = playback.FadeWeight();
    // The base layer counts in full, whatever its weight is set to.
    const float layerWeight = l == 0 ? 1.0f : playback.weight;
    const Motion& playing = def.states[static_cast<size_t>(playback.current.state)].motion;
    if (!playback.fading && playing.kind == Motion::Kind::Clip) {
        // One clip at full weight, the common case: sampled straight into the layer's pose.
        if (const AnimationClip* clip = ClipAt(playing.slot)) {
            const SlotBinding& binding = Binding(playing.slot);
            std::copy(bindPose.begin(), bindPose.end(), pose.begin());
            ClipSampling::Sample(*clip, binding.bones, binding.rootTrack, clip->TimeAt(playback.current.time), pose,
                                 mask);
            GatherCurves(playing, playback.current.time, 1);
            ApplyCurves(layerWeight);
            return;
        }
    }
    PoseBlend::Clear(pose, blendWeights);
    if (playback.fromSnapshot) {
        // At a fade of 0.3 the snapshot counts 0.7 and the incoming state 0.3. A snapshot brings
        // no curves, so during such a fade parameters move only by the incoming state's share.
        PoseBlend::Add(pose, blendWeights, buffers[static_cast<size_t>(l)].snapshot, 1 - fade);
    } else {
        const Motion& motion = def.states[static_cast<size_t>(playback.current.state)].motion;
        SampleMotion(motion, playback.current.time, 1 - fade, pose, mask);
        GatherCurves(motion, playback.current.time, 1 - fade);
    }
    if (playback.fading) {
        const Motion& motion = def.states[static_cast<size_t>(playback.next.state)].motion;
        SampleMotion(motion, playback.next.time, fade, pose, mask);
        GatherCurves(motion, playback.next.time, fade);
    }
    PoseBlend::Finish(pose, blendWeights, bindPose);
    ApplyCurves(layerWeight);
}

void Animator::BlendLayers() {
    std::copy(buffers[0].pose.begin(), buffers[0].pose.end(), result.begin());
    for (size_t l = 1; l < layers.size(); ++l) {
        const float weight = layers[l].weight;
        // Skips the same layers as SampleLayer does, whose buffers may hold a pose from an earlier
        // frame. The others are applied in index order, each on top of the result so far.
        if (weight <= 0 || layers[l].current.state < 0) continue;
        const LayerBuffers& buffer = buffers[l];
        if (controller->layers[l].blending == LayerBlending::Additive)
            AddPose(result, buffer.pose, bindPose, buffer.mask, weight);
        else
            OverridePose(result, buffer.pose, buffer.mask, weight);
    }
}

void Animator::WritePose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (held[i]) continue;
        Transform* bone = Bone(static_cast<int>(i));
        if (!bone) continue;
        const BoneLocal& local = result[i];
        // Unchanged channels are not written, which spares the hierarchy below a change notice.
        if (bone->LocalPosition() != local.position) bone->SetLocalPosition(local.position);
        if (bone->LocalRotation() != local.rotation) bone->SetLocalRotation(local.rotation);
        if (bone->LocalScale() != local.scale) bone->SetLocalScale(local.scale);
    }
}

void Animator::MoveRoot(float seconds) {
    Transform& transform = GetTransform();
    const Quat rotation = transform.Rotation();
    // The delta is in the object's own space, so it is scaled and then rotated into the world.
    deltaPosition = rotation * (rootDelta.position * transform.LossyScale());
    // Re-expresses the local turn as a world turn, so that deltaRotation * rotation equals
    // rotation * rootDelta.rotation.
    deltaRotation = Normalized(rotation * rootDelta.rotation * Inverse(rotation));
    velocity = seconds > 0 ? deltaPosition / seconds : Vec3{0};
    rootPosition = transform.Position() + deltaPosition;
    rootRotation = Normalized(deltaRotation * rotation);
    const Handle self = GetHandle();
    Object& owner = Owner();
    // The deltas, velocity and root target are stored before this loop so that components can read
    // them in the callback, even when root motion is not applied.
    for (size_t i = 0; i < owner.Components().size(); ++i) {
        Component& component = *owner.Components()[i];
        if (component.IsLive()) ComponentAccess::AnimatorMove(component);
        if (!Trackable::Resolve(self) || !IsLive()) return;
    }
    // Tested after the callbacks, so a change they make to either flag counts in this frame.
    if (!applyRootMotion || rootMotionHandled) return;
    if (IsUnset(deltaPosition) && Angle(deltaRotation, kIdentity) <= 0) return;
    transform.SetPositionAndRotation(rootPosition, rootRotation);
}

void Animator::AddSkin(Component& owner, SkinAccess access) {
    // Removing first keeps one entry per component, so adding it again replaces its accessor.
    RemoveSkin(owner);
    skins.push_back({owner, access});
}

void Animator::RemoveSkin(const Component& owner) {
    std::erase_if(skins, [&](const Skin& skin) { return skin.owner.Get() == &owner; });
}

void Animator::UpdateSkins(bool onlyNew) {
    if (!ready) return;
    for (const Skin& skin : skins) {
        Component* owner = skin.owner.Get();
        if (!owner) continue;
        std::vector<Mat4>& matrices = *skin.access(*owner);
        // An array that already has one matrix per bone counts as filled, so this mode only serves
        // skins that have not been set up for this skeleton size.
        if (onlyNew && matrices.size() == bones.size()) continue;
        matrices.resize(bones.size());
        for (size_t i = 0; i < bones.size(); ++i) {
            const Transform* bone = Bone(static_cast<int>(i));
            // The inverse bind matrix takes a vertex into the bone's space and the bone's matrix
            // takes it to the world. Where a bone is missing, its vertices follow the object
            // itself.
            matrices[i] = bone ? bone->LocalToWorld() * inverseBindMatrices[i] : GetTransform().LocalToWorld();
        }
    }
}

}  // namespace Engine
