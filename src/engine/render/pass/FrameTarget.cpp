/*
 * Keeps a colour texture and a depth-stencil texture joined in one framebuffer. Ensure builds all
 * three for a size and returns early while they still fit, so it can be called each frame; Bind
 * then selects the target for drawing.
 */
#include "engine/render/pass/FrameTarget.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace Engine::Pass {

namespace {

// Acts on the texture bound at the moment. The default minifying filter expects mipmaps, which
// these textures lack.
void Sampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void FrameTarget::Ensure(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (framebuffer.Current() && size == IVec2{width, height}) return;
    size = {width, height};
    color = Gl::TextureObject::Make();
    glBindTexture(GL_TEXTURE_2D, color.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Sampling(GL_LINEAR);
    depth = Gl::TextureObject::Make();
    glBindTexture(GL_TEXTURE_2D, depth.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    // Depth read as plain values cannot be filtered linearly in OpenGL ES 3.0; the texture would
    // count as incomplete.
    Sampling(GL_NEAREST);
    framebuffer = Gl::Framebuffer::Make();
    // Only a rebuild binds the framebuffer, so callers need Bind after Ensure.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("An off-screen picture of {}x{} is incomplete", width, height);
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

}  // namespace Engine::Pass
