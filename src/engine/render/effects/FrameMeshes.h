#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

/// The dynamic meshes of an effect that rebuilds its geometry for each camera that draws it. Each call within one
/// frame hands out a different mesh, so items collected for several cameras stay valid until they are drawn; the
/// meshes are reused the next frame, keeping their capacity. Past `kMostPerFrame` calls in a frame (pictures drawn
/// without the clock moving) the oldest is reused. Copies start empty.
class FrameMeshes {
public:
    static constexpr size_t kMostPerFrame = 8;

    FrameMeshes() = default;
    FrameMeshes(const FrameMeshes&) {}
    FrameMeshes& operator=(const FrameMeshes&) { return *this; }

    /// A mesh to refill, for the current frame.
    Mesh& Next();
    /// How many meshes have been handed out since the effect was made.
    uint64_t Builds() const { return builds; }

private:
    std::vector<std::unique_ptr<Mesh>> meshes;
    uint64_t frame = ~uint64_t{0};
    size_t used = 0;
    uint64_t builds = 0;
};

/// Empties every channel of `data`, keeping the memory for the next fill.
void ClearKeepingCapacity(MeshData& data);

}  // namespace Engine
