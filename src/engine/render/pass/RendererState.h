#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/pass/DrawQueue.h"
#include "engine/render/pass/FrameState.h"
#include "engine/render/pass/FrameTarget.h"
#include "engine/render/pass/Programs.h"
#include "engine/render/pass/ScenePass.h"
#include "engine/render/pass/ShadowPass.h"
#include "engine/render/pass/UiPass.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;
class PostEffect;

/// Everything the renderer keeps between frames. Members are declared in the order they must be made; the GPU
/// objects all go before the window's context does.
struct Renderer::State {
    explicit State(Window& window) : window(window), shadowPass(programs) {}

    /// Draws one camera into its target.
    void RenderCamera(Renderer& renderer, Camera& camera, bool isMain);

    Window& window;
    Pass::Programs programs;
    Gl::TextureObject white;
    uint32_t whiteName = 0;
    Gl::VertexArray emptyVertexArray;
    std::unique_ptr<Pass::ScenePass> scene;
    Pass::ShadowPass shadowPass;
    Pass::UiPass uiPass;
    Pass::FrameTarget targets[2];
    const UiDrawList* ui = nullptr;
    bool registered = false;
    bool ready = false;
    bool backBufferDrawn = false;

    Pass::FrameLights lights;
    std::vector<DrawItem> items;
    Pass::DrawQueues queues;
    Pass::Counters counters;
    RenderStats stats;
    std::vector<std::pair<Handle, Mat4>> previousViewProjections;
    double lastDrawTime = -1;
    float frameDelta = 0;  ///< Unscaled seconds since the previous drawn frame.

private:
    /// The camera's own target, or with a scale above zero the off-screen picture at that fraction of its size.
    void BindTarget(float offscreenScale, glm::ivec4 rect, uint32_t destination);
    void DrawWorld(const Pass::ViewState& view, const Pass::ShadowState& shadow, bool sky,
                   const RenderSettings& settings, const QualityLevel& quality);
    void RunPostEffects(Renderer& renderer, const std::vector<PostEffect*>& effects, const Pass::ViewState& view,
                        Camera& camera, uint32_t destination, glm::ivec4 destinationRect);
    Mat4 PreviousViewProjection(const Camera& camera, const Mat4& now);
};

}  // namespace Engine
