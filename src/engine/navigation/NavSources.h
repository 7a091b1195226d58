#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"

namespace Engine {

class Object;
class Scene;

/// The render meshes below `root` (or in the whole scene when it is null) in world space, one source per mesh, on
/// layers in `layerMask`, with the area of the nearest `NavMeshModifier` above each or `defaultArea`.
std::vector<NavSourceMesh> GatherNavSources(const Scene& scene, const Object* root, uint32_t layerMask,
                                            int defaultArea);

}  // namespace Engine
