#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"

namespace Engine {

class Object;
class Scene;

/// What a surface builds from: what is drawn, or what collides (static, solid colliders only).
enum class NavGeometry { RenderMeshes, PhysicsColliders };

/// The geometry below `root` (or in the whole scene when it is null) in world space, one source per mesh or
/// collider, on layers in `layerMask`, with the area of the nearest `NavMeshModifier` above each or `defaultArea`.
std::vector<NavSourceMesh> GatherNavSources(const Scene& scene, const Object* root, NavGeometry geometry,
                                            uint32_t layerMask, int defaultArea);

}  // namespace Engine
