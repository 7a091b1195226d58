/*
 * Paints glyphs and drawings once and keeps them together on a few large texture pages. GetGlyph
 * and GetDrawing first look in their caches; on a miss, Allocate finds room and the picture is
 * painted into the page's pixels in memory. Flush then hands changed pages to their textures, so
 * new pictures reach a texture only after it has run. When all pages are full the whole atlas is
 * emptied, which makes earlier regions stale, and `overflowed` records it.
 */
#include "engine/ui/paint/Atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/paint/Drawing.h"

namespace Engine {
namespace {

/// Transparent texels around each region, so that filtering never reads a neighbour.
constexpr int kGutter = 1;
/// A shelf takes a region this much shorter than itself before a new shelf is opened.
constexpr float kShelfSlack = 1.25f;

// The code takes the top 32 bits, then 16 for the size, 8 for the outline and the lowest 8 for the
// weight. Keys are distinct while each value fits its bits.
uint64_t GlyphKey(char32_t code, FontWeight weight, int pixelSize, int outlinePixels) {
    return (static_cast<uint64_t>(code) << 32) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 16) |
           (static_cast<uint64_t>(outlinePixels & 0xFF) << 8) | static_cast<uint64_t>(weight);
}

// A hash rather than an exact key, which is why GetDrawing also compares the stored drawing.
uint64_t DrawingKey(const Drawing* drawing, IVec2 texels) {
    return (reinterpret_cast<uintptr_t>(drawing) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(texels.x) << 16) ^
           static_cast<uint64_t>(texels.y);
}

// Does not check bounds: x and y must lie within the pixels. Channels are clamped and rounded, so
// 0.5 is stored as 128.
void Put(Pixels& pixels, int x, int y, Color color) {
    uint8_t* texel = &pixels.rgba[(static_cast<size_t>(y) * pixels.width + x) * 4];
    const float channels[] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) texel[i] = static_cast<uint8_t>(std::lround(Clamp01(channels[i]) * 255));
}

}  // namespace

UiAtlas& UiAtlas::Shared() {
    static UiAtlas atlas;
    return atlas;
}

void UiAtlas::Clear() {
    // Pages keep their textures, so the renderer's copies are replaced rather than leaked.
    for (Page& page : pages) {
        page.pixels = Pixels::Filled(kPageSize, kPageSize, kClear);
        page.dirty = true;
        page.shelves.clear();
        page.top = 0;
        page.dirty = true;
    }
    glyphs.clear();
    drawings.clear();
}

Pixels& UiAtlas::Canvas(Page& page) {
    // Flush moves the pixels into the texture, so painting on a flushed page starts by fetching
    // them back; otherwise its earlier pictures would be lost.
    if (page.pixels.Empty()) page.pixels = *page.texture->CpuPixels();
    page.dirty = true;
    return page.pixels;
}

// Unlike Clear, this also gives up the pages and their textures.
void UiAtlas::Release() {
    pages.clear();
    glyphs.clear();
    drawings.clear();
}

bool UiAtlas::PlaceOnPage(Page& page, IVec2 size, IVec2& corner) {
    for (Shelf& shelf : page.shelves) {
        // A shelf 40 high takes regions 32 to 40 high: 32 * 1.25 reaches 40, while 31 * 1.25 =
        // 38.75 does not and would waste too much.
        if (size.y > shelf.height || size.y * kShelfSlack < shelf.height || shelf.x + size.x > kPageSize) continue;
        corner = {shelf.x, shelf.y};
        shelf.x += size.x;
        return true;
    }
    if (page.top + size.y > kPageSize || size.x > kPageSize) return false;
    page.shelves.push_back({page.top, size.y, size.x});
    corner = {0, page.top};
    page.top += size.y;
    return true;
}

// A picture of 30 by 20 reserves 32 by 22. On return `page` is null if there was no room, and
// callers must then not paint.
UiAtlas::Region UiAtlas::Allocate(IVec2 texels, Page*& page, IVec2& corner) {
    const IVec2 padded = texels + IVec2{2 * kGutter, 2 * kGutter};
    page = nullptr;
    for (Page& candidate : pages)
        if (PlaceOnPage(candidate, padded, corner)) {
            page = &candidate;
            break;
        }
    if (!page) {
        if (static_cast<int>(pages.size()) == kMaxPages) {
            // Clearing also empties both caches, so callers add their entry only after Allocate
            // returns.
            Clear();
            overflowed = true;
        } else {
            Page fresh;
            fresh.texture = Texture::FromPixels(Pixels::Filled(kPageSize, kPageSize, kClear));
            pages.push_back(std::move(fresh));
        }
        for (Page& candidate : pages)
            if (PlaceOnPage(candidate, padded, corner)) {
                page = &candidate;
                break;
            }
    }
    // Even an empty page is too small for this picture.
    if (!page) return {};
    // Steps past the gutter, which stays transparent because pages start out clear and only the
    // inside is painted.
    corner += IVec2{kGutter, kGutter};
    const Vec2 scale{1.0f / kPageSize, 1.0f / kPageSize};
    const Vec2 min = Vec2(corner) * scale;
    return {page->texture, {min, min + Vec2(texels) * scale}, texels};
}

const UiAtlas::Glyph& UiAtlas::GetGlyph(char32_t code, FontWeight weight, int pixelSize, int outlinePixels) {
    const uint64_t key = GlyphKey(code, weight, pixelSize, outlinePixels);
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    GlyphBitmap bitmap = Font::Paint(code, weight, pixelSize, static_cast<float>(outlinePixels));
    Glyph glyph;
    glyph.left = bitmap.left;
    glyph.bottom = bitmap.bottom;
    // A character without a picture is cached too, with its region left empty.
    if (bitmap.width > 0 && bitmap.height > 0) {
        Page* page = nullptr;
        IVec2 corner{0, 0};
        glyph.region = Allocate({bitmap.width, bitmap.height}, page, corner);
        if (page) {
            Pixels& target = Canvas(*page);
            for (int y = 0; y < bitmap.height; ++y)
                for (int x = 0; x < bitmap.width; ++x) {
                    const float coverage = bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x] / 255.0f;
                    // The shape is in the alpha alone and the texels are white; colour is no part
                    // of the key, so one picture serves all text colours.
                    Put(target, corner.x + x, corner.y + y, kWhite.WithAlpha(coverage));
                }
        }
    }
    return glyphs.emplace(key, std::move(glyph)).first->second;
}

const UiAtlas::Region& UiAtlas::GetDrawing(const std::shared_ptr<const Drawing>& drawing, IVec2 texels) {
    // Larger requests get a smaller picture, whose region still covers the whole drawing.
    texels = glm::clamp(texels, IVec2{1, 1}, IVec2{kLargestPicture, kLargestPicture});
    const uint64_t key = DrawingKey(drawing.get(), texels);
    if (auto found = drawings.find(key); found != drawings.end() && found->second.drawing == drawing)
        return found->second.region;
    Page* page = nullptr;
    IVec2 corner{0, 0};
    Region region = Allocate(texels, page, corner);
    if (page) {
        const Vec2 sheet = drawing->Size();
        const Vec2 step = sheet / Vec2(texels);
        const float pixelSize = std::max(step.x, step.y);
        Pixels& target = Canvas(*page);
        for (int y = 0; y < texels.y; ++y)
            for (int x = 0; x < texels.x; ++x) {
                // Samples at texel centres, with the drawing's middle at the origin. A sheet 100
                // wide on 50 texels has a step of 2, so x runs from -49 to 49.
                const Vec2 point = (Vec2{static_cast<float>(x), static_cast<float>(y)} + 0.5f) * step - sheet * 0.5f;
                Put(target, corner.x + x, corner.y + y, drawing->Sample(point, pixelSize));
            }
    }
    auto& entry = drawings[key];
    // Holding the drawing keeps its address, on which the key is based, from passing to another
    // one.
    entry = {drawing, std::move(region)};
    return entry.region;
}

void UiAtlas::Flush() {
    for (Page& page : pages) {
        if (!page.dirty || page.pixels.Empty()) continue;
        page.texture->SetPixels(std::move(page.pixels));
        // Canvas relies on an empty buffer to know that the pixels are with the texture.
        page.pixels = {};
        page.dirty = false;
    }
}

}  // namespace Engine
