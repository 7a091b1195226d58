/*
 * Draws the sky as a single triangle from the camera's inverse view-projection, the sky colours
 * and the sun. Nothing is drawn or counted when there is no sky program.
 */
#include "engine/render/pass/SkyPass.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

namespace Engine::Pass {

namespace {
Vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}
}  // namespace

void DrawSky(Programs& programs, uint32_t emptyVertexArray, const ViewState& view, const SunLight& sun,
             const RenderSettings& r, Counters& counters) {
    const Gl::ShaderProgram* sky = programs.Sky();
    if (!sky) return;
    sky->Use();
    sky->Set(sky->Location("uInverseViewProjection"), glm::inverse(view.viewProjection));
    sky->Set(sky->Location("uSkyTop"), Rgb(r.skyTop));
    sky->Set(sky->Location("uSkyHorizon"), Rgb(r.skyHorizon));
    sky->Set(sky->Location("uSkyGround"), Rgb(r.skyGround));
    sky->Set(sky->Location("uSunDirection"), sun.towardsSun);
    sky->Set(sky->Location("uSunColor"), sun.color);
    sky->Set(sky->Location("uSunDisc"), r.sunDisc ? 1.0f : 0.0f);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a triangle lying exactly on the far plane pass against cleared depth;
    // plain less would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVertexArray);
    // No vertex buffers are involved: the vertex shader has to place the three corners from their
    // index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writes come back on because a later depth clear obeys this mask too.
    glDepthMask(GL_TRUE);
    counters.drawCalls += 1;
    counters.triangles += 1;
}

}  // namespace Engine::Pass
