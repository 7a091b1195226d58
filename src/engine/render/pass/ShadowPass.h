#pragma once

#include <vector>

#include "engine/render/gl/GlObject.h"
#include "engine/render/pass/DrawQueue.h"
#include "engine/render/pass/FrameState.h"
#include "engine/render/pass/Programs.h"

namespace Engine::Pass {

/// The sun's depth map: one cascade over the near part of the view, filtered in the mesh shader.
class ShadowPass {
public:
    explicit ShadowPass(Programs& programs) : programs(programs) {}

    /// Draws the casters among `items` into the map and returns how the scene shaders read it; off when the
    /// quality level or the sun has no shadows.
    ShadowState Render(const std::vector<DrawItem>& items, const ViewState& view, const SunLight& sun,
                       const QualityLevel& quality, Counters& counters);

private:
    void Resize(int size);

    Programs& programs;
    Gl::TextureObject depth;
    Gl::Framebuffer framebuffer;
    int size = 0;
    std::vector<const DrawItem*> casters;
};

}  // namespace Engine::Pass
