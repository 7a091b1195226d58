#pragma once

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipOverrides.h"
#include "engine/animation/Parameters.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What a layer reports of a state.
struct AnimatorStateInfo {
    std::string_view name;
    /// 1 per play through; keeps counting on a looping state.
    float normalizedTime = 0;
    /// Seconds of one play through at speed 1.
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view other) const { return !name.empty() && name == other; }
};

/// Plays a shared animator graph on the bone objects below its object, once a frame in the animation phase.
///
/// Each frame it advances every layer's state machine (layers at weight 0 keep running, they are only not seen),
/// sends the clip events crossed to every component of its object (from every layer whose `events` is on, whatever
/// its weight; a blend sends those of its heaviest clip), blends the layers into the bones' local
/// placements, computes the base layer's root motion, calls `OnAnimatorMove` on the object's components and then
/// moves the object by the root motion unless `applyRootMotion` is off or a component handles it, and finally runs
/// the IK pass: `OnAnimatorIK(layer)` for every layer with an IK pass, which sees the fresh pose and sets goals, then
/// look-at, two-bone limbs and bone overrides. Goals hold for one pass. Parameters are read when the frame
/// evaluates, so a value held for one frame can start a transition. With speed 0 the pose holds still; a disabled
/// animator leaves the bones alone, but its skins still follow them. Names not found are ignored (getters give zero)
/// and logged once per kind.
class Animator : public Copyable<Animator> {
public:
    /// A blend uses at most this many children.
    static constexpr size_t kMaxBlendChildren = 16;

    /// Multiplies the frame time of every layer; 0 freezes the animation.
    float speed = 1;
    /// Moves the object by the base layer's root motion.
    bool applyRootMotion = true;
    /// Set by a component that moves the object itself from `DeltaPosition`/`DeltaRotation` in `OnAnimatorMove`;
    /// the animator then leaves the object's placement alone.
    bool rootMotionHandled = false;

    Animator() = default;
    Animator(std::shared_ptr<AnimatorController> controller, std::shared_ptr<const Skeleton> skeleton);
    Animator(const Animator& other);
    ~Animator() override;

    /// Puts the graph on and starts every layer at its default state with default parameters and no overrides.
    void SetController(std::shared_ptr<AnimatorController> value);
    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Finds the skeleton's bone objects below this object by name (and starts again, as `SetController`). Bones
    /// are looked for when the animator first goes live and at every `Rebind`, so build them before.
    void SetSkeleton(std::shared_ptr<const Skeleton> value);
    const Skeleton* GetSkeleton() const { return skeleton.get(); }
    /// Finds the bones again and restarts the graph: parameters, states, overrides.
    void Rebind();

    // Parameters. Setting a trigger holds it until a transition consumes it or it is reset.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name, ParameterType type) const;
    std::span<const ParameterDef> Parameters() const;

    // Layers.
    int LayerCount() const { return static_cast<int>(layers.size()); }
    float GetLayerWeight(int layer) const;
    /// Clamped to [0, 1]; the base layer always plays at full weight.
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    /// The destination of a running cross-fade; empty when there is none.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    /// Plays a state at once. A layer of -1 means the first layer that has the state. With `kKeepTime` a state
    /// already playing goes on, another starts at 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    /// Cross-fades to a state over `duration` seconds, starting it at `normalizedOffset`.
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedOffset = 0);

    // Clip overrides, by the name of the graph's clip they stand in for. A change reaches the playing state at once
    // without restarting it.
    void SetOverride(std::string_view baseClip, ClipPtr clip);
    ClipPtr GetOverride(std::string_view baseClip) const;
    /// Every base clip with its override (null when none), in slot order.
    ClipOverrides GetOverrides() const;
    void ApplyOverrides(const ClipOverrides& overrides);

    // Root motion of the last frame, in world space.
    Vec3 DeltaPosition() const { return deltaPosition; }
    Quat DeltaRotation() const { return deltaRotation; }
    /// Metres per second over the last frame.
    Vec3 Velocity() const { return velocity; }
    /// Where the root motion took (or, when handled elsewhere, would take) the object last frame.
    Vec3 RootPosition() const { return rootPosition; }
    Quat RootRotation() const { return rootRotation; }
    /// The hips' world position.
    Vec3 BodyPosition() const;

    /// The bone object for a humanoid bone, or null.
    Transform* GetBoneTransform(HumanBone bone) const;

    // IK goals, valid during `OnAnimatorIK`. Each pass starts with every weight 0 and each goal at its bone's
    // animated world placement.
    void SetIKPosition(IKGoal goal, Vec3 position);
    void SetIKRotation(IKGoal goal, const Quat& rotation);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);
    Vec3 GetIKPosition(IKGoal goal) const;
    float GetIKPositionWeight(IKGoal goal) const;
    void SetIKHintPosition(IKHint hint, Vec3 position);
    void SetIKHintPositionWeight(IKHint hint, float weight);
    void SetLookAtPosition(Vec3 position);
    /// `body` turns the chest, `head` the head; `clamp` 0 lets them turn any amount, 1 not at all.
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float clamp = 0.5f);
    /// Replaces a bone's local rotation after IK, blended by weight.
    void SetBoneLocalRotation(HumanBone bone, const Quat& rotation, float weight = 1);

    /// Keeps a component's matrix list (`Member` of its type, such as a mesh renderer's bones) filled with this
    /// skeleton's skinning matrices after late updates, while the component lives: bone world matrix times inverse
    /// bind matrix, which takes bind-pose vertices in this object's space to the world. Deep copies keep the link
    /// to the copied component.
    template <auto Member, class Owner>
    void AddSkin(Owner& owner) {
        AddSkin(owner, [](Component& c) { return &(static_cast<Owner&>(c).*Member); });
    }
    void RemoveSkin(const Component& owner);

    /// Bones that follow something else (ragdoll bodies) and are not written by the animation.
    void SetBoneHeld(int bone, bool held);

    /// One frame of `seconds` of game time; the animation system calls it. Safe to call by hand in tests.
    void Evaluate(float seconds);
    /// Refreshes skin matrices; the animation system calls it after late updates. With `onlyNew`, only skins that
    /// have no matrix for each bone yet are filled.
    void UpdateSkins(bool onlyNew = false);

    /// Animators that have gone live, for the animation system: the enabled ones play, and every one on an active
    /// object keeps its skins on its bones.
    static std::span<Animator* const> LiveAnimators();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoneLink {
        Transform* transform = nullptr;
        Handle handle;
    };
    struct LayerBuffers {
        Pose pose, snapshot;
        std::vector<float> mask;
    };
    struct SlotBinding {
        std::vector<int> bones;
        int rootTrack = -1;
        const AnimationClip* boundClip = nullptr;
    };
    struct Goal {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float positionWeight = 0, rotationWeight = 0;
        Vec3 hint{0};
        float hintWeight = 0;
    };
    struct LookAt {
        Vec3 position{0};
        float weight = 0, body = 0, head = 1, clamp = 0.5f;
    };
    struct BoneOverride {
        int bone = -1;
        Quat rotation{1, 0, 0, 0};
        float weight = 0;
    };
    using SkinAccess = std::vector<Mat4>* (*)(Component&);
    struct Skin {
        Ref<Component> owner;
        SkinAccess access = nullptr;
    };
    void AddSkin(Component& owner, SkinAccess access);
    struct PendingEvent {
        ClipPtr clip;
        const AnimationEvent* event = nullptr;
    };

    // Set-up (Animator.cpp).
    void Restart();
    void BindBones();
    void BuildMasks();
    int ParameterAt(std::string_view name, ParameterType type) const;
    int LayerOf(std::string_view state, int layer) const;
    Transform* Bone(int index) const;
    AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;

    // The frame (AnimatorFrame.cpp).
    const AnimationClip* ClipAt(int slot) const;
    SlotBinding& Binding(int slot);
    float MotionLength(const Motion& motion) const;
    bool MotionLoops(const Motion& motion) const;
    float StateSpeed(const StateDef& state) const;
    void StepLayer(int layer, float seconds);
    void QueueEvents(const LayerDef& def, const Playback& playback);
    bool SendEvents();
    void AddRootMotion(const LayerPlayback& playback);
    void SampleMotion(const Motion& motion, float normalizedTime, float weight, std::span<BoneLocal> sum,
                      std::span<const float> mask);
    void SampleLayer(int layer);
    void GatherCurves(const Motion& motion, float normalizedTime, float weight);
    void ApplyCurves(float layerWeight);
    void BlendLayers();
    void WritePose();
    void MoveRoot(float seconds);
    struct WeightedClip {
        int slot = -1;
        const AnimationClip* clip = nullptr;
        float weight = 0;
    };
    using ClipList = std::array<WeightedClip, kMaxBlendChildren>;
    /// The clips a motion plays now with their weights; returns how many.
    size_t ActiveClips(const Motion& motion, ClipList& list) const;
    /// Calls `visit(slot, clip, weight)` for each clip a motion plays now.
    template <class Visit>
    void ForEachClip(const Motion& motion, Visit&& visit) const {
        ClipList list;
        const size_t count = ActiveClips(motion, list);
        for (size_t i = 0; i < count; ++i) visit(list[i].slot, *list[i].clip, list[i].weight);
    }

    // The IK pass (AnimatorIK.cpp).
    bool WantsIK() const;
    void StartIK();
    void RunIK();
    void SolveLimb(int goal);
    void TurnToward(int bone, Vec3 target, float weight, float maxDegrees);
    void ApplyLookAt();
    void ApplyBoneOverrides();

    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<const Skeleton> skeleton;
    bool ready = false;
    bool bound = false;
    bool registered = false;

    std::vector<ParameterValue> values;
    std::vector<LayerPlayback> layers;
    std::vector<ClipPtr> overrides;  ///< Per slot; null plays the base clip.
    std::vector<SlotBinding> bindings;

    std::vector<BoneLink> bones;
    std::vector<char> held;
    Pose bindPose, result, scratch;
    std::vector<float> blendWeights, curveSums, curveWeights;
    std::vector<LayerBuffers> buffers;
    std::vector<PendingEvent> pending;
    std::vector<Quat> inverseBindRotations;
    std::vector<Mat4> inverseBindMatrices;

    RootDelta rootDelta;
    Vec3 deltaPosition{0};
    Quat deltaRotation{1, 0, 0, 0};
    Vec3 velocity{0};
    Vec3 rootPosition{0};
    Quat rootRotation{1, 0, 0, 0};

    std::array<Goal, kIKGoalCount> goals{};
    LookAt lookAt;
    std::vector<BoneOverride> boneOverrides;
    std::vector<Skin> skins;
    mutable bool warned = false;
};

}  // namespace Engine
