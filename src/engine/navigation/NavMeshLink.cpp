/*
 * Registers a link while it is enabled and converts its local end points to world space for mesh
 * builds.
 */
#include "engine/navigation/NavMeshLink.h"

#include "engine/navigation/NavRegistry.h"

namespace Engine {

NavMeshLink::~NavMeshLink() {
    NavRegistry::Remove(NavRegistry::Get().links, this);
}

NavLinkSpec NavMeshLink::Spec() const {
    const Transform& t = GetTransform();
    // The handle index goes along as an identifier, tying the built link to this component.
    return {t.TransformPoint(startPoint), t.TransformPoint(endPoint), width, bidirectional, area, GetHandle().index};
}

void NavMeshLink::OnEnable() {
    NavRegistry::Add(NavRegistry::Get().links, this);
}

void NavMeshLink::OnDisable() {
    NavRegistry::Remove(NavRegistry::Get().links, this);
}

}  // namespace Engine
