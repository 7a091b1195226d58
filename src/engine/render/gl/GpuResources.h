#pragma once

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

/// Uploads the mesh when it has no current GPU copy or has changed since, and returns that copy (null for an
/// empty mesh).
const GpuMesh* Prepare(const Mesh& mesh);
/// As `Prepare`; the texture name to sample, with a render target's framebuffer made as well.
const GpuTexture* Prepare(const Texture& texture);

}  // namespace Engine::Gl
