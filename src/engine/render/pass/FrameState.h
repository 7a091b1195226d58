#pragma once

#include <vector>

#include "engine/render/CameraMath.h"
#include "engine/render/RenderSettings.h"

namespace Engine::Pass {

/// The sun as the shaders see it.
struct SunLight {
    Vec3 towardsSun{0, 1, 0};
    Vec3 color{0, 0, 0};  ///< Colour times intensity.
    bool shadows = false;
    float shadowStrength = 0;
};

struct PointLight {
    Vec3 position;
    float range = 0;
    Vec3 color;  ///< Colour times intensity.
};

struct FrameLights {
    SunLight sun;
    std::vector<PointLight> points;
};

/// One camera's view of the frame.
struct ViewState {
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 position;
    Vec3 forward{0, 0, 1};
    float nearClip = 0.3f;
    float farClip = 1000;
    Projection lens;
};

/// The sun's shadow map for one view.
struct ShadowState {
    bool on = false;
    Mat4 lightViewProjection{1};
    /// From world space to the map's texture coordinates and depth in [0, 1].
    Mat4 lookup{1};
    uint32_t depthTexture = 0;
    float texel = 0;       ///< One texel in texture coordinates.
    float normalBias = 0;  ///< Metres.
    float fadeStart = 0;
    float fadeLength = 1;
};

/// Counts of one frame, all passes.
struct Counters {
    int drawCalls = 0;
    int triangles = 0;
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
};

}  // namespace Engine::Pass
