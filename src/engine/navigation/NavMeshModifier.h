#pragma once

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Changes how its object and everything below it enter a surface's build: a different area, or left out. The
/// nearest modifier above a mesh wins.
class NavMeshModifier : public Copyable<NavMeshModifier> {
public:
    bool overrideArea = false;
    int area = NavArea::kWalkable;
    bool ignoreFromBuild = false;
};

}  // namespace Engine
