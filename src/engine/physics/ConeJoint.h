#pragma once

#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"

namespace Engine {

/// Holds the body on its object to `connectedBody` at `anchor`, letting it swing within a cone about `axis` and
/// twist about it within a limit, as a shoulder, hip or neck does. It acts only while one of the two bodies is
/// dynamic; the limits are measured from how the two bodies stand when it starts acting (or at `Reattach`).
/// The two bodies do not collide with each other unless `enableCollision` is set. Settings apply from the next
/// attachment. Without either body, or outside a physics world, it does nothing.
class ConeJoint : public Copyable<ConeJoint> {
public:
    Ref<Rigidbody> connectedBody;
    /// In the object's space: where the bodies meet, and the twist axis.
    Vec3 anchor{0, 0, 0};
    Vec3 axis{1, 0, 0};
    /// Degrees: the swing either side of the axis in its two cross directions, and the twist either way.
    float swingLimit1 = 30;
    float swingLimit2 = 30;
    float twistLimit = 20;
    bool enableCollision = false;

    ConeJoint() = default;
    ConeJoint(const ConeJoint& other);
    ~ConeJoint() override;

    /// Whether the joint holds the bodies now.
    bool Attached() const;
    /// Measures the limits again from the present pose, at the next physics step.
    void Reattach();

protected:
    void OnFixedUpdate() override;
    void OnDisable() override;

private:
    struct Link;
    struct LinkDeleter {
        void operator()(Link* link) const;
    };
    void Attach(Rigidbody& own, Rigidbody& other);
    void Detach();

    std::unique_ptr<Link, LinkDeleter> link;
    bool reattach = false;
};

}  // namespace Engine
