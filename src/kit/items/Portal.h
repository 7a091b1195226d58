#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// A teleporter: a collider tagged "Player" that enters its trigger is moved to `destination`'s position. After a
/// use it rests for 3 s; a portal that is shown again is ready at once.
class Portal : public Copyable<Portal> {
public:
    Ref<Object> destination;
    /// Seconds since the last use.
    float portalTimeout = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Halvorn::Brask::Scripts
