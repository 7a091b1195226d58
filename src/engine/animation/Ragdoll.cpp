/*
 * Builds physics bodies on a character's bones and switches them between following the animation
 * and driving it. Build walks the parts in order, measures each with Extent, gives it a shape, a
 * body and a joint to its parent, and records the body in bodies. SetActive works from that array,
 * so before Build it changes only the flag and the animator.
 */
#include "engine/animation/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeJoint.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// How each part is shaped, weighed and held: the bone its length runs to, its parent part, its thickness as a
/// share of the hips' height, its share of the mass, and its joint's limits in degrees.
struct PartShape {
    HumanBone toward;
    // Index into kParts, or -1 for the root; Build needs it to be lower than the part's own row.
    int parent;
    float thickness;
    float massShare;
    float swing1, swing2, twist;
    bool box;
};

// Row order must match kParts, because Build uses one index for both.
constexpr std::array<PartShape, Ragdoll::kPartCount> kShapes{{
    {HumanBone::Spine, -1, 0.14f, 0.16f, 0, 0, 0, true},
    {HumanBone::Head, 0, 0.14f, 0.22f, 25, 25, 15, true},
    {HumanBone::Head, 1, 0.1f, 0.08f, 35, 35, 40, false},
    {HumanBone::LeftLowerLeg, 0, 0.08f, 0.12f, 60, 30, 10, false},
    {HumanBone::LeftFoot, 3, 0.06f, 0.06f, 70, 5, 5, false},
    {HumanBone::RightLowerLeg, 0, 0.08f, 0.12f, 60, 30, 10, false},
    {HumanBone::RightFoot, 5, 0.06f, 0.06f, 70, 5, 5, false},
    {HumanBone::LeftLowerArm, 1, 0.05f, 0.04f, 80, 60, 30, false},
    {HumanBone::LeftHand, 7, 0.045f, 0.03f, 70, 5, 10, false},
    {HumanBone::RightLowerArm, 1, 0.05f, 0.04f, 80, 60, 30, false},
    {HumanBone::RightHand, 9, 0.045f, 0.03f, 70, 5, 10, false},
}};

/// The head has no bone to run to; it reaches this share of the hips' height above its own bone.
constexpr float kHeadLength = 0.22f;

// Ties go to X, then Y, so a zero vector gives X.
Axis LongestAxis(Vec3 v) {
    const Vec3 a = glm::abs(v);
    if (a.x >= a.y && a.x >= a.z) return Axis::X;
    return a.y >= a.z ? Axis::Y : Axis::Z;
}

/// The child bone's offset from the part's bone, in the part bone's space.
Vec3 Extent(const Animator& animator, HumanBone bone, HumanBone toward, float scale) {
    const Transform* from = animator.GetBoneTransform(bone);
    const Transform* to = toward == bone ? nullptr : animator.GetBoneTransform(toward);
    if (!from) return Vec3{0};
    // Also used when the child bone is missing; at a hips height of 1 it gives 0.22 along the
    // bone's own Y.
    if (!to || bone == HumanBone::Head) return Vec3{0, kHeadLength * scale, 0};
    return from->InverseTransformPoint(to->Position());
}

void AddShape(Object& bone, Vec3 extent, float thickness, bool box) {
    // Never shorter than it is wide: thickness 0.08 with a 0.05 extent gives 0.16.
    const float length = std::max(Length(extent), thickness * 2);
    if (box) {
        const Axis axis = LongestAxis(extent);
        Vec3 size{thickness * 2};
        size[static_cast<int>(axis)] = length;
        bone.Add<BoxCollider>(size, extent * 0.5f);
        return;
    }
    bone.Add<CapsuleCollider>(thickness, length, LongestAxis(extent), extent * 0.5f);
}

}  // namespace

int Ragdoll::Build() {
    const Animator* animator = Get<Animator>();
    const Transform* hips = animator ? animator->GetBoneTransform(HumanBone::Hips) : nullptr;
    if (!hips) return 0;
    // Hips' height in this object's own space; the lower bound keeps sizes above zero when the
    // hips sit at or below the origin.
    const float scale = std::max(GetTransform().InverseTransformPoint(hips->Position()).y, 0.1f);
    int built = 0;
    for (size_t p = 0; p < kParts.size(); ++p) {
        Transform* bone = animator->GetBoneTransform(kParts[p]);
        if (!bone) continue;
        Object& object = bone->Owner();
        const PartShape& shape = kShapes[p];
        Rigidbody* body = object.Get<Rigidbody>();
        // An existing body keeps its shape, mass and joint and is only recorded, so calling Build
        // again adds no duplicates.
        if (!body) {
            AddShape(object, Extent(*animator, kParts[p], shape.toward, scale), shape.thickness * scale, shape.box);
            body = &object.Add<Rigidbody>();
            body->mass = totalMass * shape.massShare;
            body->isKinematic = !active;
            // Parents come earlier in kParts, so their entry is already filled in; if the parent
            // has no body, the part gets no joint.
            if (shape.parent >= 0 && bodies[static_cast<size_t>(shape.parent)]) {
                ConeJoint& joint = object.Add<ConeJoint>();
                joint.connectedBody = bodies[static_cast<size_t>(shape.parent)];
                joint.axis = Normalized(Extent(*animator, kParts[p], shape.toward, scale));
                joint.swingLimit1 = shape.swing1;
                joint.swingLimit2 = shape.swing2;
                joint.twistLimit = shape.twist;
            }
        }
        bodies[p] = body;
        ++built;
    }
    return built;
}

void Ragdoll::SetActive(bool value) {
    active = value;
    if (Animator* animator = Get<Animator>()) animator->SetEnabled(!value);
    for (const Ref<Rigidbody>& ref : bodies) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        body->isKinematic = !value;
        if (value) body->WakeUp();
        // Joints reattach only when switching on, after this body has become dynamic.
        if (auto* joint = body->Get<ConeJoint>(); joint && value) joint->Reattach();
    }
}

}  // namespace Engine
