/*
 * Covers the parts of a component that need its owner's full type or the runtime: copying,
 * cleanup, enabling and the liveness test.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ObjectAccess.h"

namespace Engine {

// Owner, life-cycle flags and counts keep their defaults, so a copy starts unattached with nothing
// running.
Component::Component(const Component& other) : Trackable(other), enabled(other.enabled) {}

Component::~Component() {
    // The counts spare components without routines or delayed calls the cleanup.
    if ((routineCount || callCount) && Runtime::Exists()) ObjectAccess::Forget(*this);
}

Transform& Component::GetTransform() const {
    return owner->transform;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner) ObjectAccess::Sync(*this);
}

bool Component::IsLive() const {
    return enabled && !destroying && owner && owner->ActiveInHierarchy() && !owner->IsDestroyed();
}

}  // namespace Engine
