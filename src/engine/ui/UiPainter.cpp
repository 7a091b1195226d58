/*
 * Turns rectangles and fans given in an element's own units into the vertices, indices and batches
 * of a draw list. Begin sets the frame, opacity, clip and matrix that later Quad and Fan calls
 * apply, so it comes before the drawing of each element. For a sprite, Resolve finds the texture
 * and the part of it to show, having drawings painted by the atlas at rounded sizes, and
 * SpriteQuads cuts that into rectangles fit for Quad. Triangles are appended in the order of the
 * calls, and only neighbours share a batch.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/paint/Drawing.h"

namespace Engine {
namespace {

/// Painted sizes are rounded up to a multiple of this, so that small changes of size reuse a picture.
constexpr int kSizeStep = 8;
/// Nine-sliced drawings are painted at a multiple of this scale.
constexpr float kScaleStep = 0.125f;

// Zero and negative sizes count as one pixel, so the result is at least 8. A size of 33.2 becomes
// 34, then (34 + 7) / 8 * 8 = 40.
int Quantised(float pixels) {
    const int whole = std::max(1, static_cast<int>(std::ceil(pixels)));
    return (whole + kSizeStep - 1) / kSizeStep * kSizeStep;
}

}  // namespace

void UiPainter::Begin(const UiFrame& newFrame, float newPaintScale, float newOpacity, Vec4 newClip, bool newClipRound,
                      const Mat4* newWorld) {
    frame = newFrame;
    paintScale = newPaintScale;
    opacity = newOpacity;
    clip = newClip;
    clipRound = newClipRound;
    // Only the pointer is kept, so the matrix has to outlive the drawing calls up to the next
    // Begin.
    world = newWorld;
}

// Only the last batch is a candidate, as joining an earlier one would change the drawing order.
// The reference holds until another batch is added, and the caller raises `indexCount` by what it
// appends.
UiBatch& UiPainter::BatchFor(const std::shared_ptr<Texture>& texture) {
    const bool inWorld = world != nullptr;
    if (!list.batches.empty()) {
        UiBatch& last = list.batches.back();
        // Whether there is a matrix matters, not which one: Vertex has already applied it to the
        // positions.
        if (last.texture == texture && last.clip == clip && last.clipRound == clipRound && last.inWorld == inWorld)
            return last;
    }
    UiBatch batch;
    batch.texture = texture;
    // The batch starts at the current end of the indices, so it must be fetched before its first
    // index is appended.
    batch.firstIndex = static_cast<uint32_t>(list.indices.size());
    batch.clip = clip;
    batch.clipRound = clipRound;
    batch.inWorld = inWorld;
    list.batches.push_back(std::move(batch));
    return list.batches.back();
}

int UiPainter::GlyphPixels(float units) const {
    const int exact = static_cast<int>(std::lround(units * paintScale));
    // Steps of about a sixteenth of the size, above small sizes, which are painted exactly.
    constexpr int kExactBelow = 16;
    if (exact < kExactBelow) return exact;
    // With exact = 50 the step is 50 / 16 + 1 = 4, and (50 + 2) / 4 * 4 gives 52. Adding half a
    // step makes the division round to the nearest multiple.
    const int step = exact / kExactBelow + 1;
    return (exact + step / 2) / step * step;
}

uint32_t UiPainter::Vertex(Vec2 local, Vec2 uv, uint32_t color) {
    const Vec2 placed = frame.ToScreen(local);
    Vec3 position{placed.x, placed.y, 0};
    if (world) position = Vec3(*world * Vec4(placed.x, placed.y, 0, 1));
    list.vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(list.vertices.size() - 1);
}

void UiPainter::Quad(const Rect& local, const Rect& uv, Color color, const std::shared_ptr<Texture>& texture) {
    color.a *= opacity;
    // Leaving before BatchFor keeps invisible quads from opening empty batches or splitting a run.
    if (color.a <= 0 || local.Size().x <= 0 || local.Size().y <= 0) return;
    UiBatch& batch = BatchFor(texture);
    const uint32_t packed = color.Packed();
    const uint32_t a = Vertex(local.min, uv.min, packed);
    const uint32_t b = Vertex({local.max.x, local.min.y}, {uv.max.x, uv.min.y}, packed);
    const uint32_t c = Vertex(local.max, uv.max, packed);
    const uint32_t d = Vertex({local.min.x, local.max.y}, {uv.min.x, uv.max.y}, packed);
    for (uint32_t index : {a, b, c, a, c, d}) list.indices.push_back(index);
    batch.indexCount += 6;
}

void UiPainter::Fan(std::span<const Vec2> local, std::span<const Vec2> uv, Color color,
                    const std::shared_ptr<Texture>& texture) {
    color.a *= opacity;
    // A fan needs three points and one uv for each point; anything else draws nothing.
    if (color.a <= 0 || local.size() < 3 || uv.size() != local.size()) return;
    UiBatch& batch = BatchFor(texture);
    const uint32_t packed = color.Packed();
    const uint32_t first = static_cast<uint32_t>(list.vertices.size());
    for (size_t i = 0; i < local.size(); ++i) Vertex(local[i], uv[i], packed);
    for (uint32_t i = 1; i + 1 < local.size(); ++i)
        for (uint32_t index : {first, first + i, first + i + 1}) list.indices.push_back(index);
    // Every point after the second adds a triangle: five points make three triangles, or nine
    // indices.
    batch.indexCount += static_cast<uint32_t>((local.size() - 2) * 3);
}

SpriteSource UiPainter::Resolve(const Sprite& sprite, Vec2 shownSize) {
    SpriteSource source;
    const Vec2 texels = sprite.Size();
    const Edges borders = sprite.Borders();
    if (texels.x > 0 && texels.y > 0)
        source.uvBorders = {borders.left / texels.x, borders.bottom / texels.y, borders.right / texels.x,
                            borders.top / texels.y};
    // Borders keep their size in units: one unit per texel of the sprite.
    source.borders = borders;
    source.texels = texels;
    if (const auto& drawing = sprite.GetDrawing()) {
        const float pixelsPerUnit = paintScale;
        IVec2 painted;
        if (sprite.IsSliced()) {
            // Rounds up to a step: 1.3 pixels per unit becomes 11 * 0.125 = 1.375. The shown size
            // plays no part, so one picture serves a sliced sprite at every size.
            const float scale = std::max(kScaleStep, std::ceil(pixelsPerUnit / kScaleStep) * kScaleStep);
            painted = IVec2(glm::ceil(texels * scale));
        } else {
            painted = {Quantised(shownSize.x * pixelsPerUnit), Quantised(shownSize.y * pixelsPerUnit)};
        }
        const UiAtlas::Region& region = atlas.GetDrawing(drawing, painted);
        source.texture = region.texture;
        source.uv = region.uv;
    } else {
        // Without a drawing, `uv` keeps its default, the whole texture.
        source.texture = sprite.GetTexture();
    }
    return source;
}

void UiPainter::SpriteQuads(const SpriteSource& source, const Rect& local, std::vector<TexturedQuad>& out) {
    out.clear();
    const Edges& b = source.borders;
    if (b == Edges{}) {
        out.push_back({local, source.uv});
        return;
    }
    // Borders shrink together where the rectangle is smaller than they are, by one factor on both axes, so that
    // the rounded ends of a thin bar stay round rather than squashed into ellipses.
    const float fit = SliceFit(b, source.texels, local.Size());
    const float fitX = fit, fitY = fit;
    // Four cut lines on each axis bound three columns and three rows, the first row being at the
    // lowest y.
    const float xs[] = {local.min.x, local.min.x + b.left * fitX, local.max.x - b.right * fitX, local.max.x};
    const float ys[] = {local.min.y, local.min.y + b.bottom * fitY, local.max.y - b.top * fitY, local.max.y};
    const Vec2 uvSize = source.uv.Size();
    const Edges& u = source.uvBorders;
    // Border fractions are scaled by the sprite's part of the texture: a border of 0.25 in a part
    // from 0.5 to 0.75 cuts at 0.5625. `fit` is not applied here, so shrunken borders still show
    // all their texels.
    const float us[] = {source.uv.min.x, source.uv.min.x + u.left * uvSize.x, source.uv.max.x - u.right * uvSize.x,
                        source.uv.max.x};
    const float vs[] = {source.uv.min.y, source.uv.min.y + u.bottom * uvSize.y, source.uv.max.y - u.top * uvSize.y,
                        source.uv.max.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // A missing border, or a middle squeezed to nothing, leaves an empty cell.
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            out.push_back({cell, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}});
        }
}

}  // namespace Engine
