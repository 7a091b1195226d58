#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// Attribute slots shared by every shader that draws meshes.
enum Attribute : uint32_t { kPosition = 0, kNormal, kUv, kColor, kBoneIndices, kBoneWeights };

/// A mesh's copy on the GPU: interleaved vertices and 32-bit indices behind one vertex array.
struct GpuMesh : Mesh::GpuSide {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    uint32_t version = 0;
    uint32_t indexCount = 0;
    uint32_t uploads = 0;
    bool skinned = false;
};

/// A texture's copy on the GPU; render targets also own a framebuffer with a depth buffer.
struct GpuTexture : Texture::GpuSide {
    TextureObject texture;
    Framebuffer framebuffer;
    Renderbuffer depth;
    uint32_t version = 0;
};

/// The byte offset into the bound buffer that GL's attribute and draw calls take where their signature says pointer.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL reads it as an offset
}
/// The offset of the index `first` in a bound buffer of 32-bit indices.
inline const void* IndexOffset(uint32_t first) {
    return BufferOffset(static_cast<size_t>(first) * sizeof(uint32_t));
}

/// Uploads the mesh when it has no current GPU copy or has changed since, and returns that copy (null for an
/// empty mesh).
const GpuMesh* Prepare(const Mesh& mesh);
/// As `Prepare`; the texture name to sample, with a render target's framebuffer made as well.
const GpuTexture* Prepare(const Texture& texture);

}  // namespace Engine::Gl
