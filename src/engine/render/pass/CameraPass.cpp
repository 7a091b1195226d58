/*
 * Draws one camera from start to finish. RenderCamera makes a view of the camera, gathers draw
 * items, sorts them into queues, renders the sun's shadows, draws the world and the UI, and then
 * applies post effects. The picture goes either straight to the destination framebuffer or, when
 * it is scaled down or has live effects, into targets[0], from which RunPostEffects carries it to
 * the destination. The item list, queues and targets belong to the State and are overwritten by
 * each camera, so cameras must be drawn one after another.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderable.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/pass/RendererState.h"
#include "engine/render/pass/SkyPass.h"

namespace Engine {

namespace {

Pass::ViewState ViewOf(const Camera& camera) {
    Pass::ViewState view;
    const Transform& t = camera.GetTransform();
    view.position = t.Position();
    view.forward = t.Rotation() * kForward;
    view.lens = camera.GetProjection();
    view.view = ViewMatrix(view.position, t.Rotation());
    view.projection = ProjectionMatrix(view.lens);
    // A world point meets the view matrix first and the projection second, so the view stands on
    // the right.
    view.viewProjection = view.projection * view.view;
    view.nearClip = camera.nearClip;
    view.farClip = camera.farClip;
    return view;
}

// Rounds the two edges, not the size, so viewports that touch still touch in whole pixels. With x
// 100.4 and width 100.4 the edges become 100 and 201, giving width 101, and a neighbour starting
// at 200.8 also starts at 201. A rectangle that rounds to nothing still gets one pixel.
glm::ivec4 Rounded(const PixelRect& rect) {
    const int x = static_cast<int>(std::lround(rect.x)), y = static_cast<int>(std::lround(rect.y));
    return {x, y, std::max(static_cast<int>(std::lround(rect.x + rect.width)) - x, 1),
            std::max(static_cast<int>(std::lround(rect.y + rect.height)) - y, 1)};
}

void Clear(Camera::Clear clear, Color background) {
    // glClear obeys the depth mask, so with depth writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    switch (clear) {
        case Camera::Clear::SolidColor:
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::Clear::Sky:  // the sky pass covers the colour
        case Camera::Clear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::Clear::Nothing: break;
    }
}

// Filtering matters beyond the drawing itself: an empty result lets RenderCamera skip the
// off-screen picture. The order here is the order in which the effects run.
std::vector<PostEffect*> LiveEffects(const Camera& camera) {
    std::vector<PostEffect*> effects;
    for (PostEffect* effect : camera.Owner().GetAll<PostEffect>())
        if (effect->IsLive()) effects.push_back(effect);
    return effects;
}

void Collect(const Camera& camera, const Pass::ViewState& view, int quality, std::vector<DrawItem>& items) {
    items.clear();
    const ViewInfo info{view.position, view.forward, view.viewProjection, camera.cullingMask, quality};
    for (Renderable* renderable : Renderable::All()) {
        if (!renderable->IsLive()) continue;
        // An item's layer is tested before it is asked for draw items, so a masked-out renderable
        // also stays out of this camera's shadow pass.
        if (!(camera.cullingMask & Layers::Bit(renderable->Owner().layer))) continue;
        renderable->CollectDrawItems(info, items);
    }
}

}  // namespace

// A scale of zero selects the destination itself. Otherwise the size of `rect` is scaled and its
// corner ignored: 1280x720 at 0.5 draws into a 640x360 picture that starts at 0, 0.
void Renderer::State::BindTarget(float offscreenScale, glm::ivec4 rect, uint32_t destination) {
    if (offscreenScale > 0) {
        // A camera drawn off-screen starts from a clear picture whatever its clear mode.
        targets[0].Ensure(static_cast<int>(std::lround(rect.z * offscreenScale)),
                          static_cast<int>(std::lround(rect.w * offscreenScale)));
        targets[0].Bind();
        // glClear is cut by the scissor rectangle, so the test must be off for the whole picture
        // to be cleared.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    // The viewport does not limit glClear but the scissor does. This keeps the camera's own clear
    // inside its rectangle when several cameras share a framebuffer.
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::State::DrawWorld(const Pass::ViewState& view, const Pass::ShadowState& shadow, bool sky,
                                const RenderSettings& settings, const QualityLevel& quality) {
    scene->Begin(view, lights, shadow, settings, quality);
    for (const Pass::QueuedDraw& draw : queues.opaque) scene->Draw(draw, counters);
    scene->End();
    // Transparent surfaces blend with what is already in the picture, so the sky has to be there
    // before them.
    if (sky) Pass::DrawSky(programs, emptyVertexArray.Id(), view, lights.sun, settings, counters);
    // The sky is drawn outside the scene pass, so the program and material the pass remembers can
    // no longer be relied on. A second Begin makes it set them again.
    scene->Begin(view, lights, shadow, settings, quality);
    for (const Pass::QueuedDraw& draw : queues.transparent) scene->Draw(draw, counters);
    scene->End();
}

void Renderer::State::RenderCamera(Renderer& renderer, Camera& camera, bool isMain) {
    const RenderSettings& settings = RenderSettings::Current();
    const QualityLevel quality = settings.CurrentQuality();
    const bool toTexture = camera.targetTexture != nullptr;
    uint32_t destination = 0;
    if (toTexture) {
        const Gl::GpuTexture* gpu = Gl::Prepare(*camera.targetTexture);
        // A target texture without a framebuffer leaves nothing to draw into, so the camera is
        // skipped before any state changes.
        if (!gpu || !gpu->framebuffer) return;
        destination = gpu->framebuffer.Id();
    }
    const glm::ivec4 rect = Rounded(camera.PixelViewport());
    const Pass::ViewState view = ViewOf(camera);
    const std::vector<PostEffect*> effects = LiveEffects(camera);
    // Texture targets keep their full size; only cameras drawing to the default framebuffer follow
    // the quality level, held between a quarter and full scale.
    const float scale = toTexture ? 1.0f : std::clamp(quality.resolutionScale, 0.25f, 1.0f);
    // Effects read colour and depth as textures, so one live effect forces the off-screen route
    // even at full scale.
    const bool offscreen = scale < 1 || !effects.empty();

    // BuildQueues culls into the queues and leaves `items` whole, so the shadow pass can still use
    // casters outside the camera's view.
    Collect(camera, view, settings.quality, items);
    Pass::BuildQueues(items, Frustum::FromMatrix(view.viewProjection), view.position,
                      std::min(camera.farClip, quality.drawDistance), queues);
    // Cameras drawing to a texture get a default ShadowState, whose `on` is false, and so no sun
    // shadows.
    const Pass::ShadowState shadow =
        toTexture ? Pass::ShadowState{} : shadowPass.Render(items, view, lights.sun, quality, counters);

    BindTarget(offscreen ? scale : 0, rect, destination);
    Clear(camera.clear, camera.background);
    DrawWorld(view, shadow, camera.clear == Camera::Clear::Sky, settings, quality);
    if (isMain && ui) {
        const float pixelScale = offscreen ? scale : 1.0f;
        uiPass.Draw(*ui, true, view.viewProjection, pixelScale, programs, whiteName, counters);
    }
    // A rectangle left active by BindTarget would crop whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);

    if (offscreen) RunPostEffects(renderer, effects, view, camera, destination, rect);
}

// Swaps in the new matrix and returns the stored one, so it must run once per drawn frame: a
// second call would return the current matrix. A camera seen for the first time gets its current
// matrix back, which means no movement.
Mat4 Renderer::State::PreviousViewProjection(const Camera& camera, const Mat4& now) {
    for (auto& [handle, matrix] : previousViewProjections)
        if (handle == camera.GetHandle()) return std::exchange(matrix, now);
    previousViewProjections.emplace_back(camera.GetHandle(), now);
    return now;
}

// The two targets swap roles after each effect. With three effects the picture goes from target 0
// to 1, from 1 to 0, and from 0 to the destination.
void Renderer::State::RunPostEffects(Renderer& renderer, const std::vector<PostEffect*>& effects,
                                     const Pass::ViewState& view, Camera& camera, uint32_t destination,
                                     glm::ivec4 destinationRect) {
    const Mat4 previous = PreviousViewProjection(camera, view.viewProjection);
    int source = 0;
    auto bindDestination = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glViewport(destinationRect.x, destinationRect.y, destinationRect.z, destinationRect.w);
    };
    // Without effects the picture is off-screen only because of its scale, and the blit stretches
    // it over the destination rectangle.
    if (effects.empty()) {
        bindDestination();
        renderer.Blit(targets[source].Color());
        return;
    }
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        Pass::FrameTarget& from = targets[source];
        Pass::FrameTarget& to = targets[1 - source];
        glm::ivec4 rect = destinationRect;
        uint32_t framebuffer = destination;
        if (last) {
            bindDestination();
        } else {
            // The second target is sized only when a chain needs it, and always like the first, so
            // intermediate steps keep the resolution.
            to.Ensure(from.Size().x, from.Size().y);
            to.Bind();
            framebuffer = to.Framebuffer();
            rect = {0, 0, to.Size().x, to.Size().y};
        }
        const PostEffectContext context{renderer,    from.Color(),  from.Depth(), from.Size(),
                                        framebuffer, rect,          view.view,    view.projection,
                                        previous,    view.nearClip, view.farClip, frameDelta};
        effects[i]->Render(context);
        source = 1 - source;
    }
}

}  // namespace Engine
