#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class Window;

/// Counts of the last drawn frame over all passes (shadows, cameras, sky, interface).
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int shadowDrawCalls = 0;  ///< Included in `drawCalls`.
    int shadowTriangles = 0;  ///< Included in `triangles`.
    int cameras = 0;
};

/// Draws the world and the interface into the window. Exists only while a window does; runs that draw nothing never
/// make one, and nothing the game's rules read comes from it.
///
/// A frame: cameras with a target texture, then screen cameras, each by rising depth. Per camera: collect the draw
/// items of live renderables on layers the camera sees, cull them by bounds, draw the sun's shadow map, opaque
/// items near to far (grouped by material), the sky, blended items far to near, the interface's world canvases
/// (main camera only), then the camera's post effects. The screen's interface comes last.
class Renderer : public FrameSystem {
public:
    /// Joins the current runtime's draw phase when there is a runtime. Must go before its window does.
    explicit Renderer(Window& window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer of the open window, or null.
    static Renderer* Current();
    /// Whether the shaders built; when not, the log says why and frames stay black.
    bool Ready() const;

    /// In the draw phase: draws a frame and shows it.
    void RunPhase(FramePhase phase, float deltaTime) override;
    /// Draws a frame without showing it.
    void Render();
    /// Shows the drawn frame.
    void Present();
    /// Draws a frame of nothing but `picture` stretched over the screen, without showing it: the cheapest full
    /// frame, the yardstick that frame costs are measured against.
    void RenderFill(const Texture& picture);

    /// The interface's triangles for the coming frames; the list must outlive its use, null draws none.
    void SetUiDrawList(const UiDrawList* list);
    /// The last drawn frame, bottom row first; draws one if it has already been shown.
    Pixels ReadPixels();
    const RenderStats& Stats() const;

    // For post effects.
    /// One triangle over the bound viewport, with whatever program is in use; no depth test, no blending.
    void DrawFullScreen() const;
    /// Copies a texture over the bound viewport.
    void Blit(uint32_t sourceTexture) const;

    struct State;

private:
    std::unique_ptr<State> state;
};

}  // namespace Engine
