/*
 * Runs the frame: clears the screen, gathers lights, draws each live camera and then the
 * interface, and shows the result in the draw phase. The passes add to shared counters in the
 * state, which are reset at the start of a frame and copied into the public statistics at its end.
 * A flag in the state records whether the back buffer holds a drawn frame that has not been shown,
 * and ReadPixels relies on it. The calls need the window's GL context to be current.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderable.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/pass/RendererState.h"

namespace Engine {

namespace {

Renderer* current = nullptr;

constexpr uint8_t kWhitePixel[4] = {255, 255, 255, 255};

// Cameras that draw into textures come first, so that screen cameras can show this frame's picture
// rather than the last one. The stable sort leaves cameras of equal depth in the order in which
// they are listed, so their overlap does not flicker between frames.
std::vector<Camera*> DrawOrder() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::All())
        if (camera->IsLive()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool targetA = a->targetTexture != nullptr, targetB = b->targetTexture != nullptr;
        if (targetA != targetB) return targetA;
        return a->depth < b->depth;
    });
    return cameras;
}

// Colours are multiplied by intensity here, so the passes receive one ready value per light. The
// sun's direction is negated because its transform faces the way the light travels, while the
// passes want the way back to it.
Pass::FrameLights GatherLights() {
    Pass::FrameLights lights;
    if (const Light* sun = RenderSettings::Current().Sun()) {
        lights.sun.towardsSun = -Normalized(sun->GetTransform().Forward());
        lights.sun.color = Vec3{sun->color.r, sun->color.g, sun->color.b} * sun->intensity;
        lights.sun.shadows = sun->shadows;
        lights.sun.shadowStrength = sun->shadowStrength;
    }
    for (const Light* light : Light::All()) {
        if (light->type != Light::Type::Point || !light->IsLive() || light->intensity <= 0) continue;
        lights.points.push_back({light->GetTransform().Position(), light->range,
                                 Vec3{light->color.r, light->color.g, light->color.b} * light->intensity});
    }
    return lights;
}

/// Builds the programs every frame needs now rather than in the middle of the first one.
bool Warm(Pass::Programs& programs) {
    const QualityLevel quality = RenderSettings::Current().CurrentQuality();
    Pass::LitVariant lit;
    lit.shadows = quality.shadows;
    lit.softShadows = quality.softShadows;
    Pass::LitVariant unlit;
    unlit.unlit = true;
    bool ready = programs.Lit(lit) && programs.Lit(unlit);
    // The call stands before `ready` so that this program is built even when an earlier one
    // failed.
    ready = programs.Shadow(false) && ready;
    ready = programs.Sky() && programs.Ui() && programs.Blit() && ready;
    return ready;
}

}  // namespace

// The white texture must exist before the scene pass, which is handed its GL name. Without a
// runtime nothing calls RunPhase, and the owner has to call Render and Present itself.
Renderer::Renderer(Window& window) : state(std::make_unique<State>(window)) {
    current = this;
    state->white = Gl::TextureObject::Make();
    state->whiteName = state->white.Id();
    glBindTexture(GL_TEXTURE_2D, state->whiteName);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    state->emptyVertexArray = Gl::VertexArray::Make();
    state->scene = std::make_unique<Pass::ScenePass>(state->programs, state->whiteName);
    state->ready = Warm(state->programs);
    if (Runtime::Exists()) {
        Runtime::Current().AddSystem(FramePhase::Draw, *this);
        state->registered = true;
    }
}

// The runtime may already be gone, so it is checked again before leaving it. `current` is cleared
// only if it still points here, since a renderer made later will have replaced it.
Renderer::~Renderer() {
    if (state->registered && Runtime::Exists()) Runtime::Current().RemoveSystem(*this);
    if (current == this) current = nullptr;
}

Renderer* Renderer::Current() {
    return current;
}

bool Renderer::Ready() const {
    return state->ready;
}

void Renderer::RunPhase(FramePhase phase, float) {
    if (phase != FramePhase::Draw) return;
    Render();
    Present();
}

void Renderer::Render() {
    State& s = *state;
    s.counters = {};
    s.stats = {};
    const double now = Time::UnscaledNow();
    // A negative last draw time means that no frame has been drawn yet, so the first delta is zero
    // rather than the whole time since the clock began.
    s.frameDelta = s.lastDrawTime < 0 ? 0.0f : static_cast<float>(now - s.lastDrawTime);
    s.lastDrawTime = now;
    const IVec2 screen = s.window.DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    // Clearing obeys both the scissor box and the depth mask, so state left by the previous frame
    // could otherwise leave part of the screen or the old depth in place.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Uploaded before the cameras run, because the main camera draws the interface's world
    // canvases during its own pass.
    if (s.ui) s.uiPass.Upload(*s.ui);

    s.lights = GatherLights();
    const Camera* main = Camera::Main();
    for (Camera* camera : DrawOrder()) {
        s.RenderCamera(*this, *camera, camera == main);
        ++s.stats.cameras;
    }
    if (s.ui) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen.x, screen.y);
        // One unit is one pixel, with the origin at the bottom left and y rising. On a 1280 by 720
        // screen, the point (640, 360) lands at the centre of clip space.
        const Mat4 pixels =
            glm::orthoLH_NO(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y), -1.0f, 1.0f);
        s.uiPass.Draw(*s.ui, false, pixels, 1, s.programs, s.whiteName, s.counters);
    }
    s.stats.drawCalls = s.counters.drawCalls;
    s.stats.triangles = s.counters.triangles;
    s.stats.shadowDrawCalls = s.counters.shadowDrawCalls;
    s.stats.shadowTriangles = s.counters.shadowTriangles;
    s.backBufferDrawn = true;
}

void Renderer::RenderFill(const Texture& picture) {
    State& s = *state;
    s.counters = {};
    const IVec2 screen = s.window.DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // When the picture cannot be prepared, the frame is just the cleared screen.
    if (const Gl::GpuTexture* uploaded = Gl::Prepare(picture)) Blit(uploaded->texture.Id());
    s.stats = {.drawCalls = s.counters.drawCalls, .triangles = s.counters.triangles};
    s.backBufferDrawn = true;
}

void Renderer::Present() {
    state->window.Swap();
    state->backBufferDrawn = false;
}

void Renderer::SetUiDrawList(const UiDrawList* list) {
    state->ui = list;
}

Pixels Renderer::ReadPixels() {
    // Once a frame has been shown, the back buffer's content can no longer be relied on, so a new
    // one is drawn.
    if (!state->backBufferDrawn) Render();
    const IVec2 size = state->window.DrawableSize();
    Pixels pixels;
    pixels.width = size.x;
    pixels.height = size.y;
    // The cast comes first so that the whole product is computed in size_t rather than int.
    pixels.rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;  // the screen is opaque
    return pixels;
}

const RenderStats& Renderer::Stats() const {
    return state->stats;
}

// No vertex attributes are bound, so the program in use must work out the three corners from the
// vertex index. Depth testing is switched back on afterwards, but blending and culling stay off,
// so later passes that need them must enable them.
void Renderer::DrawFullScreen() const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(state->emptyVertexArray.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    state->counters.drawCalls += 1;
    state->counters.triangles += 1;
}

void Renderer::Blit(uint32_t sourceTexture) const {
    const Gl::ShaderProgram* program = state->programs.Blit();
    if (!program) return;
    program->Use();
    program->Set(program->Location("uSource"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    DrawFullScreen();
}

}  // namespace Engine
