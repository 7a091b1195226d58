/*
 * Binds a shared controller and skeleton to the objects below the animator, and keeps the
 * per-instance state that playback runs on. Rebinding finds the bones first and then restarts the
 * graph, which sizes parameters, layers, buffers and override slots. Indices are shared between
 * arrays: a bone index means the same bone in the skeleton, links, held flags and poses, and a
 * layer index the same layer in the controller, playback and buffers. Parameter and override
 * setters only store values for later evaluation, and name lookups give -1 on a miss.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// Built on first use, so it exists by the time any animator registers. Entries are raw pointers in
// the order of going live.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> live;
    return live;
}

/// The first object named `name` at or below `from`, depth first.
Object* FindBelow(Object& from, std::string_view name) {
    // All direct children are compared before any subtree is entered, so a near match beats a
    // deeper one: with children A and B, where A holds another B, the direct child B is returned.
    for (const auto& child : from.Children())
        if (child->name == name) return child.get();
    for (const auto& child : from.Children())
        if (Object* found = FindBelow(*child, name)) return found;
    return nullptr;
}

}  // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller, std::shared_ptr<const Skeleton> skeleton)
    : controller(std::move(controller)), skeleton(std::move(skeleton)) {}

// Copies settings, shared assets and skin links only. Bone links, playback and the bound and
// registered flags start fresh, so the copy finds its own bones and lists itself when first
// enabled.
Animator::Animator(const Animator& other)
    : Copyable<Animator>(other),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion),
      rootMotionHandled(other.rootMotionHandled),
      controller(other.controller),
      skeleton(other.skeleton),
      skins(other.skins) {}

Animator::~Animator() {
    if (registered) std::erase(Live(), this);
}

std::span<Animator* const> Animator::LiveAnimators() {
    return Live();
}

void Animator::OnEnable() {
    // Enabling again after a disable skips the rebind, so parameters and states carry on where
    // they were. The registered flag prevents a second list entry, since disabling does not remove
    // the first.
    if (!bound) Rebind();
    if (!registered) Live().push_back(this);
    registered = true;
}

void Animator::OnDisable() {
    // Stays listed: a disabled animator still keeps its skins on the bones, which a ragdoll may be moving.
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    if (IsLive()) Rebind();
}

void Animator::SetSkeleton(std::shared_ptr<const Skeleton> value) {
    skeleton = std::move(value);
    if (IsLive()) Rebind();
}

void Animator::Rebind() {
    bound = true;
    ready = controller && skeleton;
    if (!ready) return;
    // The controller is shared, so another animator may have compiled it already.
    if (!controller->Compiled()) controller->Compile();
    BindBones();
    Restart();
}

void Animator::BindBones() {
    const size_t count = skeleton->bones.size();
    bones.assign(count, {});
    held.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const Skeleton::Bone& bone = skeleton->bones[i];
        // Parents must precede their children in the skeleton: a child is searched for below the
        // link its parent received earlier in this loop. A root bone is searched for below the
        // animator's own object.
        Transform* parent = bone.parent < 0 ? &GetTransform() : bones[static_cast<size_t>(bone.parent)].transform;
        Object* found = parent ? FindBelow(parent->Owner(), bone.name) : nullptr;
        // When the parent has no link, or no such descendant, everything below the animator is
        // tried. A bone that is still not found keeps a null link and its index, so later bones do
        // not shift.
        if (!found && bone.parent >= 0) found = FindBelow(Owner(), bone.name);
        if (found) bones[i] = {&found->transform, found->GetHandle()};
    }
    bindPose = skeleton->BindPose();
    result = bindPose;
    scratch = bindPose;
    blendWeights.assign(count, 0);
    const std::vector<Mat4> bind = skeleton->BindMatrices();
    inverseBindMatrices.clear();
    inverseBindRotations.clear();
    for (const Mat4& matrix : bind) {
        inverseBindMatrices.push_back(glm::inverse(matrix));
        // Normalising gives a unit quaternion even when the bind matrix carries scale.
        inverseBindRotations.push_back(Inverse(Normalized(glm::quat_cast(glm::mat3(matrix)))));
    }
}

void Animator::Restart() {
    values = DefaultValues(controller->parameters);
    // Assigning instead of resizing also resets existing entries, so nothing of the earlier
    // playback remains.
    layers.assign(controller->layers.size(), {});
    buffers.assign(controller->layers.size(), {});
    for (size_t l = 0; l < layers.size(); ++l) {
        const LayerDef& def = controller->layers[l];
        // A layer without states gets state -1, which InfoOf answers with empty info.
        StateMachine::Jump(layers[l], def.states.empty() ? -1 : def.defaultState, 0);
        // Layer 0 ignores its default weight and plays at 1; on other layers a default of 1.4
        // becomes 1.
        layers[l].weight = l == 0 ? 1.0f : Clamp01(def.defaultWeight);
        buffers[l].pose = bindPose;
        buffers[l].snapshot = bindPose;
    }
    BuildMasks();
    // Slots line up with the controller's base clips, so a restart clears earlier overrides.
    overrides.assign(controller->BaseClips().size(), nullptr);
    bindings.assign(controller->BaseClips().size(), {});
    // Room for 16 avoids allocation in ordinary frames; it is not a limit, as both vectors can
    // grow.
    pending.reserve(16);
    boneOverrides.reserve(16);
    curveSums.assign(values.size(), 0.0f);
    curveWeights.assign(values.size(), 0.0f);
    rootDelta = {};
    deltaPosition = Vec3{0};
    deltaRotation = kIdentity;
    velocity = Vec3{0};
}

void Animator::BuildMasks() {
    for (size_t l = 0; l < layers.size(); ++l) {
        const auto& names = controller->layers[l].mask;
        std::vector<float>& mask = buffers[l].mask;
        mask.clear();
        // An empty name list leaves the mask empty, which sampling takes as no masking. Otherwise
        // bones start at 0 and named subtrees become 1, so a list in which no name matches masks
        // out the whole skeleton.
        if (names.empty()) continue;
        mask.assign(skeleton->bones.size(), 0.0f);
        for (const std::string& name : names) {
            const int root = skeleton->Find(name);
            if (root < 0) Log::Warning("Animator: layer mask names no bone '{}'", name);
            // The root test sits in the loop condition, so an unknown name runs no iterations and
            // the remaining names still count.
            for (int b = 0; root >= 0 && b < skeleton->Count(); ++b)
                if (skeleton->IsBelow(b, root)) mask[static_cast<size_t>(b)] = 1;
        }
    }
}

// Parameters.

int Animator::ParameterAt(std::string_view name, ParameterType type) const {
    const int index = controller ? controller->FindParameter(name) : -1;
    // The controller may know a parameter before Restart has filled this animator's values, so the
    // index is checked against both ends.
    if (index >= 0 && index < static_cast<int>(values.size())) {
        const ParameterType found = controller->parameters[static_cast<size_t>(index)].type;
        // A trigger reads back like a bool.
        if (found == type || (type == ParameterType::Bool && found == ParameterType::Trigger)) return index;
    }
    // The flag is mutable so that const getters can set it; a lookup repeated each frame would
    // otherwise flood the log. Without a controller the miss is silent.
    if (!warned && controller) {
        warned = true;
        Log::Warning("Animator '{}': no parameter '{}' of that type", controller->name, name);
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int at = ParameterAt(name, ParameterType::Float); at >= 0) values[static_cast<size_t>(at)].number = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int at = ParameterAt(name, ParameterType::Int); at >= 0) values[static_cast<size_t>(at)].integer = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    // ParameterAt accepts a trigger where a bool is asked for, so this can also raise or clear a
    // trigger.
    if (const int at = ParameterAt(name, ParameterType::Bool); at >= 0) values[static_cast<size_t>(at)].flag = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (const int at = ParameterAt(name, ParameterType::Trigger); at >= 0) values[static_cast<size_t>(at)].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int at = ParameterAt(name, ParameterType::Trigger); at >= 0) values[static_cast<size_t>(at)].flag = false;
}
float Animator::GetFloat(std::string_view name) const {
    const int at = ParameterAt(name, ParameterType::Float);
    return at >= 0 ? values[static_cast<size_t>(at)].number : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const int at = ParameterAt(name, ParameterType::Int);
    return at >= 0 ? values[static_cast<size_t>(at)].integer : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const int at = ParameterAt(name, ParameterType::Bool);
    return at >= 0 && values[static_cast<size_t>(at)].flag;
}
bool Animator::HasParameter(std::string_view name, ParameterType type) const {
    // Compares the type exactly, unlike GetBool: a trigger does not count as a bool here. A miss
    // logs nothing.
    const int index = controller ? controller->FindParameter(name) : -1;
    return index >= 0 && controller->parameters[static_cast<size_t>(index)].type == type;
}
std::span<const ParameterDef> Animator::Parameters() const {
    return controller ? std::span<const ParameterDef>(controller->parameters) : std::span<const ParameterDef>{};
}

// Layers and states.

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layers[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    const auto& states = controller->layers[static_cast<size_t>(layer)].states;
    if (playback.state < 0 || playback.state >= static_cast<int>(states.size())) return info;
    const StateDef& state = states[static_cast<size_t>(playback.state)];
    // The name is a view, not a copy, so the info must not be kept longer than the controller's
    // states.
    info.name = state.name;
    info.normalizedTime = playback.time;
    info.length = MotionLength(state.motion);
    info.speed = StateSpeed(state);
    info.loop = MotionLoops(state.motion);
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return InfoOf(layer, layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    // This also rejects layers out of range, so the indexing below is valid.
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, layers[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers[static_cast<size_t>(layer)].fading;
}

int Animator::LayerOf(std::string_view state, int layer) const {
    if (!controller) return -1;
    // An explicit layer is never swapped for another: a state absent there gives -1 even if a
    // different layer has it.
    if (layer >= 0) return controller->FindState(layer, state) >= 0 ? layer : -1;
    for (int l = 0; l < LayerCount(); ++l)
        if (controller->FindState(l, state) >= 0) return l;
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int l = LayerOf(state, layer);
    if (l < 0) {
        Log::Warning("Animator: no state '{}' to play", state);
        return;
    }
    LayerPlayback& playback = layers[static_cast<size_t>(l)];
    const int index = controller->FindState(l, state);
    float time = normalizedTime;
    // Exact comparison works because the marker is negative infinity, not a computed time. A state
    // at 0.6 with no fade running stays at 0.6; during a fade, even the current state starts at 0.
    if (normalizedTime == kKeepTime)
        time = playback.current.state == index && !playback.fading ? playback.current.time : 0;
    StateMachine::Jump(playback, index, time);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedOffset) {
    const int l = LayerOf(state, layer);
    if (l < 0) {
        Log::Warning("Animator: no state '{}' to cross-fade to", state);
        return;
    }
    LayerBuffers& buffer = buffers[static_cast<size_t>(l)];
    LayerPlayback& playback = layers[static_cast<size_t>(l)];
    // A fade that interrupts another starts from the layer's last blended pose, since neither
    // state alone matches what was showing. The check comes before Begin, which sets up the new
    // fade.
    if (playback.fading) buffer.snapshot = buffer.pose;
    StateMachine::Begin(playback, controller->FindState(l, state), duration, normalizedOffset);
}

// Overrides.

void Animator::SetOverride(std::string_view baseClip, ClipPtr clip) {
    const int slot = controller ? controller->FindSlot(baseClip) : -1;
    // Before the first bind there are no slots, so the override is dropped, as it is for an
    // unknown clip name. A null clip brings the base clip back.
    if (slot >= 0 && slot < static_cast<int>(overrides.size())) overrides[static_cast<size_t>(slot)] = std::move(clip);
}

ClipPtr Animator::GetOverride(std::string_view baseClip) const {
    const int slot = controller ? controller->FindSlot(baseClip) : -1;
    return slot >= 0 && slot < static_cast<int>(overrides.size()) ? overrides[static_cast<size_t>(slot)] : nullptr;
}

ClipOverrides Animator::GetOverrides() const {
    ClipOverrides list;
    if (!controller) return list;
    const auto& base = controller->BaseClips();
    list.pairs.reserve(base.size());
    for (size_t i = 0; i < base.size(); ++i)
        list.pairs.emplace_back(base[i], i < overrides.size() ? overrides[i] : nullptr);
    return list;
}

void Animator::ApplyOverrides(const ClipOverrides& list) {
    if (!controller) return;
    const auto& base = controller->BaseClips();
    // Pairs apply in order, so for a clip listed twice the later one wins. Slots the list does not
    // name keep their override, and a null replacement clears one.
    for (const auto& [from, to] : list.pairs)
        for (size_t i = 0; i < base.size() && i < overrides.size(); ++i)
            if (base[i] == from) overrides[i] = to;
}

// Bones.

Transform* Animator::Bone(int index) const {
    if (index < 0 || index >= static_cast<int>(bones.size())) return nullptr;
    const BoneLink& link = bones[static_cast<size_t>(index)];
    // The transform pointer can outlive its object, so the handle decides: a destroyed bone gives
    // null.
    return link.transform && Trackable::Resolve(link.handle) ? link.transform : nullptr;
}

Transform* Animator::GetBoneTransform(HumanBone bone) const {
    return skeleton ? Bone(skeleton->Find(bone)) : nullptr;
}

Vec3 Animator::BodyPosition() const {
    const Transform* hips = GetBoneTransform(HumanBone::Hips);
    // Without a bound hips bone, the animator's own position stands in.
    return hips ? hips->Position() : GetTransform().Position();
}

void Animator::SetBoneHeld(int bone, bool value) {
    // BindBones resets these flags, so a hold must be set again after a rebind.
    if (bone >= 0 && bone < static_cast<int>(held.size())) held[static_cast<size_t>(bone)] = value ? 1 : 0;
}

}  // namespace Engine
