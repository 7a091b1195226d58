#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace Engine {

namespace Gl {
class ShaderProgram;
}

/// A full-screen GLES 3 pass: one fragment shader over a triangle that covers the target. Compiled on first use
/// with the context current; a shader that fails to build logs its error once and draws nothing. Freed by
/// `Release` or the destructor (the latter only while a context is current).
class PostPass {
public:
    explicit PostPass(std::string fragmentSource);
    ~PostPass();
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;

    /// Binds the program for drawing into the bound framebuffer and viewport, with depth test, blending, culling
    /// and scissor off; false when the shader cannot be used.
    bool Begin();
    void BindTexture(int unit, const char* sampler, uint32_t texture);
    void SetFloat(const char* name, float value);
    void SetInt(const char* name, int value);
    void SetMat4(const char* name, const Mat4& value);
    /// Draws, then unbinds program, vertex array and the textures bound since `Begin`.
    void Draw();
    void Release();

private:
    bool Build();

    std::string fragmentSource;
    std::unique_ptr<Gl::ShaderProgram> program;
    uint32_t vertexArray = 0;
    uint32_t boundUnits = 0;
    bool failed = false;
};

/// An RGBA8 colour texture with its framebuffer, for effects that keep a picture between frames.
class ColorBuffer {
public:
    ColorBuffer() = default;
    ~ColorBuffer();
    ColorBuffer(const ColorBuffer&) = delete;
    ColorBuffer& operator=(const ColorBuffer&) = delete;

    /// Makes or remakes the buffer at that size; true when it was (re)made, its contents then undefined.
    bool Ensure(int width, int height);
    uint32_t TextureName() const { return texture; }
    uint32_t FramebufferName() const { return framebuffer; }
    void Release();

private:
    uint32_t texture = 0;
    uint32_t framebuffer = 0;
    int width = 0;
    int height = 0;
};

/// Whether a GL context is current on this thread, so that GPU objects can be freed.
bool GlContextCurrent();

/// The vertex shader every pass shares: `uv` runs over the target from 0 at its lower left to 1.
extern const char* const kPostVertexShader;

}  // namespace Engine
