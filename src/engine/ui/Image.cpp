/*
 * Paints a picture as a list of textured quads: the sprite is resolved and split into quads, which
 * are cut to the fill amount and handed to the painter. A radial fill is drawn as one fan instead.
 * Hit testing runs the same placement backwards, from a point in the picture's area to a texel.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {

/// The part of `quad` inside `cut`, with its texture coordinates cut to match.
bool CutQuad(TexturedQuad& quad, const Rect& cut) {
    const Rect before = quad.local;
    const Rect inside{glm::max(before.min, cut.min), glm::min(before.max, cut.max)};
    // Without overlap the quad is left untouched. Passing this test also means the quad itself has
    // a size, so the divisions below are sound.
    if (inside.Size().x <= 0 || inside.Size().y <= 0) return false;
    const Vec2 size = before.Size();
    // The cut as fractions of the old quad: one from x 0 to 100 cut at 25 keeps 0 to 0.25 of its
    // texture's width.
    const Vec2 from = (inside.min - before.min) / size, to = (inside.max - before.min) / size;
    const Rect uv = quad.uv;
    quad.local = inside;
    quad.uv = {uv.At(from), uv.At(to)};
    return true;
}

/// The point of the rectangle's edge seen from its middle at that angle (degrees clockwise from up).
Vec2 EdgeAt(float degrees) {
    const float radians = degrees * kDegToRad;
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    // Dividing by the larger component stretches the direction to the edge of a square: 45 degrees
    // ends at the corner (1, 1), 90 degrees at (1, 0.5).
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return direction / reach * 0.5f + Vec2{0.5f, 0.5f};
}

}  // namespace

Rect Image::PictureArea(const Rect& rect) const {
    const Sprite& shown = ShownSprite();
    // The crop counts towards the aspect, so the visible part keeps its proportions.
    const Vec2 size = shown.Size() * crop.Size();
    if (!keepAspect || !shown || size.x <= 0 || size.y <= 0) return rect;
    // A 50 by 50 picture in a 200 by 100 rectangle gets a fit of 2 and covers 100 by 100 in the
    // middle.
    const float fit = std::min(rect.Size().x / size.x, rect.Size().y / size.y);
    const Vec2 half = size * fit * 0.5f;
    return {rect.Centre() - half, rect.Centre() + half};
}

void Image::Paint(UiPainter& painter, const Rect& rect) const {
    PaintOutline(painter, rect);
    const Color tint = color * stateTint;
    const Rect area = PictureArea(rect);
    const Sprite& shown = ShownSprite();
    // Kept between calls to reuse its storage. All images share it, so one Paint must be done with
    // it before another begins.
    static std::vector<TexturedQuad> quads;
    std::shared_ptr<Texture> texture;
    if (!shown) {
        quads.assign(1, {area, {{0, 0}, {1, 1}}});
    } else {
        SpriteSource source = painter.Resolve(shown, area.Size());
        // The crop is taken within the resolved coordinates, which need not span the whole
        // texture.
        if (!shown.IsSliced()) source.uv = {source.uv.At(crop.min), source.uv.At(crop.max)};
        UiPainter::SpriteQuads(source, area, quads);
        texture = source.texture;
    }
    if (fill == Fill::Radial && fillAmount < 1) {
        PaintRadial(painter, {area, quads.size() == 1 ? quads[0].uv : Rect{{0, 0}, {1, 1}}}, tint, texture);
        return;
    }
    if (fill != Fill::Whole && fillAmount < 1) CutToFill(quads, area);
    for (const TexturedQuad& quad : quads) painter.Quad(quad.local, quad.uv, tint, texture);
}

void Image::CutToFill(std::vector<TexturedQuad>& quads, const Rect& area) const {
    Rect cut = area;
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    // An area from x 10 to 210 filled by 0.25 has a length of 50: it keeps 10 to 60, or 160 to 210
    // when reversed.
    const float length = area.Size()[axis] * fillAmount;
    if (fillReversed)
        cut.min[axis] = area.max[axis] - length;
    else
        cut.max[axis] = area.min[axis] + length;
    // The predicate also trims: quads across the cut shrink in place, and those wholly outside are
    // erased.
    std::erase_if(quads, [&](TexturedQuad& quad) { return !CutQuad(quad, cut); });
}

void Image::PaintRadial(UiPainter& painter, const TexturedQuad& whole, Color tint,
                        const std::shared_ptr<Texture>& texture) const {
    if (fillAmount <= 0) return;
    // The fan's points as fractions of the rectangle: its middle, then the edge from the top round to the cut,
    // passing each corner on the way.
    Vec2 fractions[8];
    // At most seven points are used: the middle, the top, four corners and the end of the sweep.
    size_t count = 0;
    fractions[count++] = {0.5f, 0.5f};
    const float sweep = fillAmount * 360;
    const float sign = fillReversed ? -1.0f : 1.0f;
    fractions[count++] = EdgeAt(0);
    // A fill of 0.5 sweeps 180 degrees and passes the corners at 45 and 135. The comparison is
    // strict because a corner right at the end is added by the line after the loop.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < sweep) fractions[count++] = EdgeAt(sign * corner);
    fractions[count++] = EdgeAt(sign * sweep);
    Vec2 local[8], uv[8];
    for (size_t i = 0; i < count; ++i) {
        local[i] = whole.local.At(fractions[i]);
        uv[i] = whole.uv.At(fractions[i]);
    }
    painter.Fan({local, count}, {uv, count}, tint, texture);
}

void Image::PaintOutline(UiPainter& painter, const Rect& rect) const {
    const Outline* outline = Get<Outline>();
    if (!outline || !outline->Enabled() || outline->width <= 0) return;
    const float w = outline->width;
    const Rect uv{{0, 0}, {1, 1}};
    const Vec2 a = rect.min - Vec2{w, w}, b = rect.max + Vec2{w, w};
    // The lower and upper strips include the corners and the side strips stop short of them, so a
    // translucent outline is not painted twice there.
    painter.Quad({a, {b.x, rect.min.y}}, uv, outline->color, nullptr);
    painter.Quad({{a.x, rect.max.y}, b}, uv, outline->color, nullptr);
    painter.Quad({{a.x, rect.min.y}, {rect.min.x, rect.max.y}}, uv, outline->color, nullptr);
    painter.Quad({{rect.max.x, rect.min.y}, {b.x, rect.max.y}}, uv, outline->color, nullptr);
}

/// The texel under a point, through the nine slices where the sprite has them.
bool Image::OpaqueAt(Vec2 local, const Rect& rect) const {
    const Sprite& shown = ShownSprite();
    if (!shown) return true;
    const Rect area = PictureArea(rect);
    if (!area.Contains(local)) return false;
    const Vec2 texels = shown.Size();
    const Vec2 size = area.Size();
    if (texels.x <= 0 || texels.y <= 0 || size.x <= 0 || size.y <= 0) return true;
    const Edges b = shown.Borders();
    const float fit = SliceFit(b, texels, size);
    // Undoes the slicing along one axis: the border parts map at the slice scale, the middle by
    // its share. With borders of 10, 30 texels, an extent of 100 and a fit of 1, offset 5 gives
    // texel 5, 50 gives 15 and 95 gives 25.
    auto along = [&](int axis, float low, float high) {
        const float offset = local[axis] - area.min[axis];
        const float extent = size[axis];
        if (offset < low * fit) return offset / fit;
        if (extent - offset < high * fit) return texels[axis] - (extent - offset) / fit;
        const float middle = extent - (low + high) * fit;
        const float share = middle > 0 ? (offset - low * fit) / middle : 0;
        return low + share * (texels[axis] - low - high);
    };
    Vec2 texel = shown.IsSliced() ? Vec2{along(0, b.left, b.right), along(1, b.bottom, b.top)}
                                  : (crop.min + (local - area.min) / size * crop.Size()) * texels;
    const auto alpha = shown.TexelAlpha(static_cast<int>(texel.x), static_cast<int>(texel.y));
    // Where no alpha can be had, the texel counts as opaque.
    return !alpha || *alpha >= kHitAlpha;
}

}  // namespace Engine
