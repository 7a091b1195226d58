#pragma once

#include <memory>

#include "engine/render/MeshData.h"

namespace Engine {

/// Geometry the renderer can draw, shared by `shared_ptr` between renderers and colliders. The CPU copy stays, so
/// bounds, collision and picking work without a GPU; the renderer uploads it when first drawn and after `Set`.
class Mesh {
public:
    explicit Mesh(MeshData data = {}) : data(std::move(data)), bounds(this->data.ComputeBounds()) {}

    const MeshData& Data() const { return data; }
    /// Replaces the geometry (a trail or a particle system does this each frame).
    void Set(MeshData replacement) {
        data = std::move(replacement);
        bounds = data.ComputeBounds();
        ++version;
    }
    MeshData& Edit() {
        ++version;
        return data;
    }
    void RecomputeBounds() { bounds = data.ComputeBounds(); }
    const Bounds& LocalBounds() const { return bounds; }
    uint32_t Version() const { return version; }

    struct GpuSide {
        virtual ~GpuSide() = default;
    };
    mutable std::unique_ptr<GpuSide> gpu;

private:
    MeshData data;
    Bounds bounds;
    uint32_t version = 1;
};

}  // namespace Engine
