#pragma once

#include <memory>
#include <span>

#include "engine/math/Color.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/paint/Atlas.h"

namespace Engine {

class Texture;

/// A textured rectangle in an element's units, and the part of the texture it shows.
struct TexturedQuad {
    Rect local;
    Rect uv;
};

/// Where a sprite's texels are: a texture (null for plain colour) and the part of it the sprite covers.
struct SpriteSource {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    /// Nine-slice borders in the element's units, and as fractions of the sprite's texels.
    Edges borders;
    Edges uvBorders;
    /// The sprite's size in texels.
    Vec2 texels{0, 0};
};

/// Appends the triangles of graphics to a draw list, one element at a time, in the element's own units.
class UiPainter {
public:
    UiPainter(UiDrawList& list, UiAtlas& atlas) : list(list), atlas(atlas) {}

    /// The element to paint next: where it is, how faded, and the clip it is drawn in (a zero size clips nothing).
    /// With `world`, positions go through that matrix into the world. `paintScale` is the pixels per unit at which
    /// its pictures are painted: that of the element at rest, so that swelling stretches them rather than painting
    /// new ones.
    void Begin(const UiFrame& frame, float paintScale, float opacity, Vec4 clip, bool clipRound, const Mat4* world);

    const UiFrame& Frame() const { return frame; }
    float PaintScale() const { return paintScale; }
    /// The pixel height at which to paint a character `units` high: a few sizes serve all, stretched a little.
    int GlyphPixels(float units) const;
    float Opacity() const { return opacity; }
    UiAtlas& Atlas() const { return atlas; }

    void Quad(const Rect& local, const Rect& uv, Color color, const std::shared_ptr<Texture>& texture);
    /// A fan around the first point, as the radial fill needs.
    void Fan(std::span<const Vec2> local, std::span<const Vec2> uv, Color color,
             const std::shared_ptr<Texture>& texture);
    /// Resolves a sprite to texels for a rectangle `shownSize` units large: drawings are painted into the atlas.
    SpriteSource Resolve(const Sprite& sprite, Vec2 shownSize);
    /// The quads that show the sprite over `local`, nine-sliced when it has borders.
    static void SpriteQuads(const SpriteSource& source, const Rect& local, std::vector<TexturedQuad>& out);

private:
    uint32_t Vertex(Vec2 local, Vec2 uv, uint32_t color);
    UiBatch& BatchFor(const std::shared_ptr<Texture>& texture);

    UiDrawList& list;
    UiAtlas& atlas;
    UiFrame frame;
    float paintScale = 1;
    float opacity = 1;
    Vec4 clip{0, 0, 0, 0};
    bool clipRound = false;
    const Mat4* world = nullptr;
};

}  // namespace Engine
