#pragma once

#include "engine/render/pass/FrameState.h"
#include "engine/render/pass/Programs.h"

namespace Engine::Pass {

/// Fills what the world left empty (depth still at the far plane) with the sky gradient and the sun.
void DrawSky(Programs& programs, uint32_t emptyVertexArray, const ViewState& view, const SunLight& sun,
             const RenderSettings& settings, Counters& counters);

}  // namespace Engine::Pass
