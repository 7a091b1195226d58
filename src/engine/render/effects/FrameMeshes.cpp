/*
 * Hands out pooled meshes in turn, rewinding to the first when the frame number changes or all
 * eight are used, and empties mesh data without freeing it.
 */
#include "engine/render/effects/FrameMeshes.h"

#include "engine/core/Time.h"

namespace Engine {

Mesh& FrameMeshes::Next() {
    uint64_t now = Time::FrameCount();
    if (now != frame || used == kMostPerFrame) {
        frame = now;
        used = 0;
    }
    // The pool grows on demand; holding meshes by pointer keeps earlier references valid when the
    // vector reallocates.
    if (used == meshes.size()) meshes.push_back(std::make_unique<Mesh>());
    ++builds;
    return *meshes[used++];
}

void ClearKeepingCapacity(MeshData& data) {
    data.positions.clear();
    data.normals.clear();
    data.uvs.clear();
    data.colors.clear();
    data.boneIndices.clear();
    data.boneWeights.clear();
    data.indices.clear();
    data.subMeshes.clear();
}

}  // namespace Engine
