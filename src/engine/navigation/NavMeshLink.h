#pragma once

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An off-mesh link between two points given in its object's space, such as a jump down or across a gap. It joins
/// the meshes of its agent type while enabled; moving it or changing a field rebuilds the tile under its start on the
/// next navigation step. Its start and end must lie within one tile of each other.
class NavMeshLink : public Copyable<NavMeshLink> {
public:
    int agentTypeId = 0;
    Vec3 startPoint{0, 0, -2.5f};
    Vec3 endPoint{0, 0, 2.5f};
    /// Metres; 0 joins the nearest mesh point within the agent radius.
    float width = 0;
    bool bidirectional = true;
    int area = NavArea::kWalkable;

    NavMeshLink() = default;
    NavMeshLink(const NavMeshLink& other) = default;
    ~NavMeshLink() override;

    /// In world space, as the mesh takes it.
    NavLinkSpec Spec() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
