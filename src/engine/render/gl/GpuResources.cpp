/*
 * Keeps the GPU copies of meshes and textures in step with their CPU data. Prepare looks at the
 * copy stored in the source object, replaces it if it is absent or from another context, and
 * uploads again when the version numbers differ. The helpers work on whatever is bound at the
 * time, so the binding order inside Upload, Prepare and MakeTarget matters.
 */
#include "engine/render/gl/GpuResources.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Gl {

namespace {

// All four bytes are 255, so the value is opaque white in any byte order.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

struct RigidVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint32_t color;
};

// The rigid part comes first, at offset 0, so DescribeRigid's offsets hold for both layouts and
// only the stride differs. With unpadded float vectors that stride is 12 + 12 + 8 + 4 = 36 bytes
// for a rigid vertex and 36 + 4 + 16 = 56 for a skinned one.
struct SkinnedVertex {
    RigidVertex rigid;
    glm::u8vec4 boneIndices;
    Vec4 boneWeights;
};

// Positions decide the vertex count. An empty normal, uv or colour array gets a default, while a
// non-empty one is read at the same index and so needs an entry for each position.
RigidVertex RigidAt(const MeshData& data, size_t i) {
    return {data.positions[i], data.normals.empty() ? Vec3{0, 1, 0} : data.normals[i],
            data.uvs.empty() ? Vec2{0} : data.uvs[i], data.colors.empty() ? kWhite : data.colors[i]};
}

void Pointer(Attribute slot, int size, GLenum type, bool normalised, size_t stride, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalised ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

void DescribeRigid(size_t stride) {
    Pointer(kPosition, 3, GL_FLOAT, false, stride, offsetof(RigidVertex, position));
    Pointer(kNormal, 3, GL_FLOAT, false, stride, offsetof(RigidVertex, normal));
    Pointer(kUv, 2, GL_FLOAT, false, stride, offsetof(RigidVertex, uv));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    Pointer(kColor, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(RigidVertex, color));
}

template <class Vertex>
void UploadVertices(const std::vector<Vertex>& vertices, GLenum usage) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
}

void Upload(const MeshData& data, GpuMesh& gpu) {
    // A mesh changed more than once is likely to change every frame (trails, particles).
    const GLenum usage = gpu.uploads > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The vertex array is bound first because it records the attribute pointers and the index
    // buffer binding made below.
    glBindVertexArray(gpu.vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Id());
    gpu.skinned = !data.boneIndices.empty() && data.boneWeights.size() == data.positions.size();
    if (gpu.skinned) {
        std::vector<SkinnedVertex> vertices(data.positions.size());
        for (size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {RigidAt(data, i), data.boneIndices[i], data.boneWeights[i]};
        UploadVertices(vertices, usage);
        DescribeRigid(sizeof(SkinnedVertex));
        // Not normalised: an index byte of 7 arrives in the shader as the float 7.0.
        Pointer(kBoneIndices, 4, GL_UNSIGNED_BYTE, false, sizeof(SkinnedVertex), offsetof(SkinnedVertex, boneIndices));
        Pointer(kBoneWeights, 4, GL_FLOAT, false, sizeof(SkinnedVertex), offsetof(SkinnedVertex, boneWeights));
    } else {
        std::vector<RigidVertex> vertices(data.positions.size());
        for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = RigidAt(data, i);
        UploadVertices(vertices, usage);
        DescribeRigid(sizeof(RigidVertex));
        // The same vertex array may have held a skinned version of this mesh before, so the bone
        // slots have to be switched off explicitly.
        glDisableVertexAttribArray(kBoneIndices);
        glDisableVertexAttribArray(kBoneWeights);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), usage);
    // Unbinding keeps a later index buffer binding from being recorded in this mesh's vertex
    // array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<uint32_t>(data.indices.size());
}

GLint MinFilter(Texture::Filter filter) {
    switch (filter) {
        case Texture::Filter::Nearest: return GL_NEAREST;
        case Texture::Filter::Mipmapped: return GL_LINEAR_MIPMAP_LINEAR;
        case Texture::Filter::Linear: break;
    }
    return GL_LINEAR;
}

// Sets the state of the texture now bound to GL_TEXTURE_2D. It runs only as part of an upload, so
// a changed filter or wrap shows once the texture's version changes.
void SetSampling(const Texture& texture) {
    const GLint wrap = texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture.GetFilter()));
    // Magnification has no mipmap modes, so Mipmapped falls back to linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.GetFilter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadPixels(const Texture& texture) {
    const Pixels* pixels = texture.CpuPixels();
    // Four bytes per pixel: a 2x3 picture needs at least 24. The cast comes before the
    // multiplication so that it is done in size_t.
    const bool valid =
        pixels && !pixels->Empty() && pixels->rgba.size() >= static_cast<size_t>(pixels->width) * pixels->height * 4;
    const uint8_t magenta[4] = {255, 0, 255, 255};  // shows a broken picture plainly
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, valid ? pixels->width : 1, valid ? pixels->height : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, valid ? pixels->rgba.data() : magenta);
    // Has to follow the level 0 upload it is built from; without the smaller levels a mipmapped
    // minification filter leaves the texture incomplete.
    if (texture.GetFilter() == Texture::Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void MakeTarget(const Texture& texture, GpuTexture& gpu) {
    // Null data reserves storage with undefined contents, so a target has to be drawn or cleared
    // before it is sampled.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Assigning over an earlier framebuffer or depth buffer deletes it, so a target can be made
    // again at a new size.
    gpu.framebuffer = Framebuffer::Make();
    gpu.depth = Renderbuffer::Make();
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    // Prepare may be called while another target is being drawn to, so the framebuffer binding is
    // saved here and put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depth.Id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("A render target of {}x{} is incomplete", texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace

const GpuMesh* Prepare(const Mesh& mesh) {
    auto* gpu = dynamic_cast<GpuMesh*>(mesh.gpu.get());
    // The three names are made together in one context, so checking the vertex array answers for
    // the buffers too.
    if (!gpu || !gpu->vertexArray.Current()) {
        auto made = std::make_unique<GpuMesh>();
        made->vertexArray = VertexArray::Make();
        made->vertices = Buffer::Make();
        made->indices = Buffer::Make();
        gpu = made.get();
        // Destroying a copy from a lost context makes no GL calls, as its generation no longer
        // matches. The raw pointer stays valid because only ownership moves, and the mesh keeps
        // the copy alive for the caller.
        mesh.gpu = std::move(made);
    }
    // A new copy starts at version 0, so the mesh's own version must differ from 0 for the first
    // upload to happen.
    if (gpu->version != mesh.Version()) {
        // Counted before the upload: the first sees 1 and picks static usage, the second sees 2
        // and picks dynamic.
        ++gpu->uploads;
        Upload(mesh.Data(), *gpu);
        gpu->version = mesh.Version();
    }
    return gpu->indexCount > 0 ? gpu : nullptr;
}

const GpuTexture* Prepare(const Texture& texture) {
    auto* gpu = dynamic_cast<GpuTexture*>(texture.gpu.get());
    if (!gpu || !gpu->texture.Current()) {
        auto made = std::make_unique<GpuTexture>();
        made->texture = TextureObject::Make();
        gpu = made.get();
        texture.gpu = std::move(made);
    }
    if (gpu->version != texture.Version()) {
        // Binding happens only when there is something to upload, so callers still have to bind
        // the returned texture themselves.
        glBindTexture(GL_TEXTURE_2D, gpu->texture.Id());
        SetSampling(texture);
        if (texture.IsRenderTarget())
            MakeTarget(texture, *gpu);
        else
            UploadPixels(texture);
        gpu->version = texture.Version();
    }
    return gpu;
}

}  // namespace Engine::Gl
