#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class Texture;

/// One corner of an interface triangle. Screen canvases give pixels from the lower left corner (z unused); canvases
/// in the world give world positions.
struct UiVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color;  ///< Packed as `Color::Packed`, not premultiplied.
};

/// Triangles that share a texture and a clip.
struct UiBatch {
    std::shared_ptr<Texture> texture;  ///< Null draws plain colour.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Screen pixels (x, y, width, height) outside which nothing shows; a zero size clips nothing.
    Vec4 clip{0, 0, 0, 0};
    /// Clips to the ellipse inside `clip` in place of the rectangle.
    bool clipRound = false;
    /// Drawn through the main camera, before the screen canvases.
    bool inWorld = false;
};

/// What the interface hands the renderer each drawn frame, in drawing order. The interface fills it without a GPU;
/// the renderer only reads it.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace Engine
