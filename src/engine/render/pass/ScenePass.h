#pragma once

#include <vector>

#include "engine/render/pass/DrawQueue.h"
#include "engine/render/pass/FrameState.h"
#include "engine/render/pass/Programs.h"

namespace Engine::Pass {

/// Draws queued meshes for one view with the mesh shader, changing GPU state only where the next draw differs.
class ScenePass {
public:
    ScenePass(Programs& programs, uint32_t whiteTexture) : programs(programs), whiteTexture(whiteTexture) {}

    void Begin(const ViewState& view, const FrameLights& lights, const ShadowState& shadow,
               const RenderSettings& settings, const QualityLevel& quality);
    void Draw(const QueuedDraw& draw, Counters& counters);
    /// Leaves blending off and depth writes on for whatever draws next.
    void End();

private:
    const Gl::ShaderProgram* Select(const DrawItem& item);
    void Prime(const Gl::ShaderProgram& program);
    void ApplyMaterial(const Gl::ShaderProgram& program, const Material& material, bool receiveShadows);
    void ApplyPointLights(const Gl::ShaderProgram& program, const Bounds& bounds);

    Programs& programs;
    uint32_t whiteTexture;
    const ViewState* view = nullptr;
    const FrameLights* lights = nullptr;
    const ShadowState* shadow = nullptr;
    const RenderSettings* settings = nullptr;
    QualityLevel quality;
    std::vector<const Gl::ShaderProgram*> primed;
    const Gl::ShaderProgram* program = nullptr;
    const Material* material = nullptr;
    bool receiveShadows = true;
    std::vector<PointLight> nearby;
};

/// Binds `texture` (or white when null) to unit 0 and returns the GL name.
uint32_t BindTexture(const Texture* texture, uint32_t whiteTexture, int unit = 0);
/// Draws the index range of an item's mesh; false when the mesh is empty.
bool DrawMesh(const DrawItem& item, Counters& counters);

}  // namespace Engine::Pass
