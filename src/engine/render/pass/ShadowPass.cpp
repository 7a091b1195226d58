/*
 * Renders the sun's depth map and packs what is needed to sample it into a `ShadowState`. Render
 * fits the light box, gathers the casters inside its frustum, makes the map match the wanted size,
 * draws depth and then derives the texel, bias and fade values from the same fit. The caller's
 * framebuffer binding is put back at the end, while the viewport, depth and culling state stay as
 * the pass set them.
 */
#include "engine/render/pass/ShadowPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/pass/ScenePass.h"
#include "engine/render/pass/ShadowFit.h"

namespace Engine::Pass {

namespace {

/// How far towards the sun a caster may stand outside the covered sphere and still shadow it (tall buildings).
constexpr float kCasterReach = 120;
/// Shadows fade out over the last part of their distance rather than ending in a line.
constexpr float kFadeFraction = 0.2f;
// The slope part grows with a triangle's tilt to the light, where one texel spans the most depth;
// the constant part covers surfaces that face it.
constexpr float kSlopeBias = 2.0f;
constexpr float kConstantBias = 4.0f;
/// The normal offset in shadow-map texels.
constexpr float kNormalBiasTexels = 1.5f;

}  // namespace

// Makes the texture and framebuffer on first use and again when the size changes; otherwise it
// returns without touching GL.
void ShadowPass::Resize(int newSize) {
    if (newSize == size && depth.Current()) return;
    size = newSize;
    depth = Gl::TextureObject::Make();
    glBindTexture(GL_TEXTURE_2D, depth.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling yields the result of a depth comparison instead of the depth. The linear filters
    // above depend on this: GLES 3 treats a sized depth texture with linear filtering and no
    // comparison as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    framebuffer = Gl::Framebuffer::Make();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    // There is no colour attachment, so colour output and reads are turned off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

ShadowState ShadowPass::Render(const std::vector<DrawItem>& items, const ViewState& view, const SunLight& sun,
                               const QualityLevel& quality, Counters& counters) {
    ShadowState state;
    // Leaves before any GL call, returning the default state, so a disabled pass allocates no map.
    if (!quality.shadows || !sun.shadows || quality.shadowMapSize <= 0 || sun.shadowStrength <= 0) return state;
    const ShadowFit fit =
        FitSunShadow(view.view, view.lens, sun.towardsSun, quality.shadowDistance, quality.shadowMapSize, kCasterReach);
    ShadowCasters(items, Frustum::FromMatrix(fit.viewProjection), casters);

    GLint previous = 0;
    // Must be read before Resize, which binds its own framebuffer when it allocates.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Resize(quality.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size, size);
    // A scissor box or a closed depth mask would also restrict glClear, so both are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle write depth, so open meshes cast a shadow whichever way they face
    // the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);

    Counters drawn;
    const Gl::ShaderProgram* bound = nullptr;
    for (const DrawItem* item : casters) {
        const bool skinned = item->bones && !item->bones->empty();
        const Gl::ShaderProgram* program = programs.Shadow(skinned);
        if (!program) continue;
        // Uniform values belong to a program, so the light matrix is set once per switch rather
        // than once per item.
        if (program != bound) {
            bound = program;
            program->Use();
            program->Set(program->Location("uViewProjection"), fit.viewProjection);
        }
        // Skinned items get bone matrices in place of a world matrix, and the count is cut to
        // `kMaxBones`.
        if (skinned)
            program->SetArray(program->Location("uBones"), item->bones->data(),
                              std::min(static_cast<int>(item->bones->size()), kMaxBones));
        else
            program->Set(program->Location("uWorld"), item->world);
        DrawMesh(*item, drawn);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // The local tally goes into the frame totals and the shadow totals alike, so shadow draws are
    // a part of `drawCalls`, not an addition to it.
    counters.drawCalls += drawn.drawCalls;
    counters.triangles += drawn.triangles;
    counters.shadowDrawCalls += drawn.drawCalls;
    counters.shadowTriangles += drawn.triangles;

    state.on = true;
    state.lightViewProjection = fit.viewProjection;
    state.lookup = ShadowLookup(fit.viewProjection);
    state.depthTexture = depth.Id();
    state.texel = 1.0f / static_cast<float>(size);
    // The box is 2 * radius wide, so this is 1.5 texels in world units: radius 20 on a 2048 map
    // gives about 0.029.
    state.normalBias = kNormalBiasTexels * 2 * fit.radius / static_cast<float>(size);
    // Distance 60 fades over 12, from 48 on. Distance 3 would give 0.6, so the length is raised to
    // 1 and the fade starts at 2.
    state.fadeLength = std::max(quality.shadowDistance * kFadeFraction, 1.0f);
    state.fadeStart = quality.shadowDistance - state.fadeLength;
    return state;
}

}  // namespace Engine::Pass
