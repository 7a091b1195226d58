#pragma once

#include "engine/render/CameraMath.h"

namespace Engine::Pass {

/// The sun's orthographic view for one shadow map covering the first `distance` metres of a camera's view.
/// The map is fitted to a sphere around that slice of the view, so it keeps its size as the camera turns, and its
/// origin moves in whole texels, so shadow edges do not crawl as the camera moves. Casters up to `casterReach`
/// metres towards the sun from the sphere still land in the map.
struct ShadowFit {
    Mat4 viewProjection{1};
    Vec3 center;
    float radius = 0;
};

ShadowFit FitSunShadow(const Mat4& cameraView, const Projection& lens, Vec3 towardsSun, float distance, int mapSize,
                       float casterReach);

/// Maps clip space of the light to texture coordinates and depth in [0, 1].
Mat4 ShadowLookup(const Mat4& lightViewProjection);

}  // namespace Engine::Pass
