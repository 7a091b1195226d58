/*
 * Draws full-screen shader passes and manages the colour textures that effects render into. A pass
 * is used in a fixed order: `Begin` builds the shader if needed and sets the GL state, the setters
 * fill in textures and uniforms, and `Draw` renders and undoes the bindings. The GL calls need a
 * current context, so the destructors check for one before they release anything.
 */
#include "engine/render/effects/PostPass.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/gl/ShaderProgram.h"

namespace Engine {

// Vertices 0, 1 and 2 get corners (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and (-1,3)
// in clip space. The visible square therefore sees `uv` from 0 to 1, and no vertex buffer is
// needed.
const char* const kPostVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    // One triangle whose inner part covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

bool GlContextCurrent() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

PostPass::PostPass(std::string fragmentSource) : fragmentSource(std::move(fragmentSource)) {}

PostPass::~PostPass() {
    if (GlContextCurrent()) Release();
}

bool PostPass::Build() {
    auto built = std::make_unique<Gl::ShaderProgram>();
    std::string error;
    if (!built->Build(kPostVertexShader, fragmentSource, {}, error)) {
        Log::Error("A screen effect's shader does not build: {}", error);
        // Remembered so that later `Begin` calls return false at once instead of compiling and
        // logging again every frame.
        failed = true;
        return false;
    }
    program = std::move(built);
    glGenVertexArrays(1, &vertexArray);
    return true;
}

// When this returns false the caller must skip the setters and `Draw`, because the setters
// dereference `program`, which may be null.
bool PostPass::Begin() {
    if (failed || (!program && !Build())) return false;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    program->Use();
    glBindVertexArray(vertexArray);
    boundUnits = 0;
    return true;
}

void PostPass::BindTexture(int unit, const char* sampler, uint32_t texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(program->Location(sampler), unit);
    // One bit per unit, so `unit` must lie in 0 to 31. Units 0 and 2 give the mask 5, from which
    // `Draw` knows what to unbind.
    boundUnits |= 1u << unit;
}

void PostPass::SetFloat(const char* name, float value) {
    glUniform1f(program->Location(name), value);
}

void PostPass::SetInt(const char* name, int value) {
    glUniform1i(program->Location(name), value);
}

void PostPass::SetMat4(const char* name, const Mat4& value) {
    // GL_FALSE means no transpose: glm already stores matrices by column, as GL expects.
    glUniformMatrix4fv(program->Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void PostPass::Draw() {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The mask shifts right as `unit` rises, so 5 unbinds unit 0, skips 1, unbinds 2 and stops
    // with the mask at 0.
    for (int unit = 0; boundUnits; ++unit, boundUnits >>= 1) {
        if (!(boundUnits & 1u)) continue;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glUseProgram(0);
    // Depth writes have to come back on, since a mask left off would also make later depth clears
    // do nothing.
    glDepthMask(GL_TRUE);
}

void PostPass::Release() {
    program.reset();
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    vertexArray = 0;
    // The source text is kept and the failure forgotten, so the next `Begin` builds afresh, for
    // instance in a new context.
    failed = false;
}

ColorBuffer::~ColorBuffer() {
    if (GlContextCurrent()) Release();
}

// A remake leaves the 2D texture of the active unit and the framebuffer bound to 0, so callers
// bind their own target after this call, not before.
bool ColorBuffer::Ensure(int newWidth, int newHeight) {
    if (texture && width == newWidth && height == newHeight) return false;
    Release();
    width = newWidth;
    height = newHeight;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and the default minifying filter expects mipmaps, so without this line
    // the texture would be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("A screen effect's {}x{} colour buffer is incomplete", width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void ColorBuffer::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    framebuffer = 0;
    texture = 0;
    width = 0;
    height = 0;
}

}  // namespace Engine
