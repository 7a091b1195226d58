#pragma once

#include <array>

#include "engine/animation/HumanBone.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace Engine {

class Animator;

/// Eleven bodies on a humanoid's bones, joined to each other, that can take the bones over from the animation and
/// give them back. While off the bodies are kinematic and follow the animated bones (they serve as hit zones);
/// while on they are dynamic, the animator on the object stops and the bones follow the bodies; off again, the
/// animator starts and the animation has the bones back at its next frame. Needs a bound `Animator` on the same
/// object when it is built.
class Ragdoll : public Copyable<Ragdoll> {
public:
    static constexpr int kPartCount = 11;
    /// Parts in the order bodies are reported: body (hips, spine), head, legs (left upper and lower, right upper
    /// and lower), arms (left upper and lower, right upper and lower).
    static constexpr std::array<HumanBone, kPartCount> kParts{
        HumanBone::Hips,         HumanBone::Spine,         HumanBone::Head,          HumanBone::LeftUpperLeg,
        HumanBone::LeftLowerLeg, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::LeftUpperArm,
        HumanBone::LeftLowerArm, HumanBone::RightUpperArm, HumanBone::RightLowerArm,
    };

    /// kg, shared among the parts as a body's mass is.
    float totalMass = 70;

    /// Puts a rigid body, a collider and (but on the hips) a joint on each part's bone, sized from the bind pose,
    /// unless the bone has a body already. Returns the number of parts that have a body afterwards.
    int Build();
    void SetActive(bool active);
    bool IsActive() const { return active; }
    /// The body of a part, in `kParts` order; null when that bone has none.
    Rigidbody* Body(int part) const { return bodies[static_cast<size_t>(part)].Get(); }

private:
    bool active = false;
    std::array<Ref<Rigidbody>, kPartCount> bodies{};
};

}  // namespace Engine
