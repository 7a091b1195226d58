#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace Engine {

class Object;

/// Merges meshes that never move into a few big ones, so a city draws in a few dozen calls: one mesh per
/// material, layer and shadow setting in each square cell of the ground.
namespace StaticBatcher {

inline constexpr float kDefaultCellSize = 64;  ///< Metres.

/// One part of one mesh to merge, placed by `transform`.
struct Source {
    const MeshData* mesh = nullptr;
    SubMesh part;
    Mat4 transform{1};
    std::shared_ptr<Material> material;
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
};

struct Batch {
    std::shared_ptr<Material> material;
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    IVec2 cell{0, 0};  ///< Of the x-z plane, by the centre of each source's bounds.
    MeshData mesh;
};

/// Groups and merges; batches come out in the order their first source came in.
std::vector<Batch> Group(const std::vector<Source>& sources, float cellSize = kDefaultCellSize);

/// Merges the live rigid mesh renderers at and below `root` into new children of `root` named "Static Batch",
/// and stops the merged ones drawing (they keep their place, bounds and colliders). Moving `root` moves the
/// batches; moving a merged object afterwards leaves its picture behind. Returns the number of batches made.
int Merge(Object& root, float cellSize = kDefaultCellSize);

}  // namespace StaticBatcher
}  // namespace Engine
