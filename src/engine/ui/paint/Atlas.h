#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Font.h"

namespace Engine {

class Drawing;

/// Glyphs and drawings painted on the CPU at the size they are shown, packed onto pages of one texture each.
/// Pages are uploaded by the renderer like any texture; `Flush` hands them their new pixels. When every page is full
/// the atlas starts over, and whoever was drawing from it must ask again (see `Overflowed`).
class UiAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;
    /// Drawings are painted at most this many texels a side, and stretched beyond.
    static constexpr int kLargestPicture = 320;

    struct Region {
        std::shared_ptr<Texture> texture;  ///< Null for a region with no texels, such as a space.
        Rect uv;
        IVec2 texels{0, 0};
    };
    struct Glyph {
        Region region;
        /// Of the bitmap, in pixels from the pen on the baseline.
        int left = 0;
        int bottom = 0;
    };

    static UiAtlas& Shared();

    const Glyph& GetGlyph(char32_t code, FontWeight weight, int pixelSize, int outlinePixels);
    /// The drawing painted `texels` large (clamped to `kLargestPicture`).
    const Region& GetDrawing(const std::shared_ptr<const Drawing>& drawing, IVec2 texels);

    /// Copies the pixels of changed pages into their textures.
    void Flush();
    /// Whether the atlas started over since `ClearOverflow`: regions handed out before then are stale.
    bool Overflowed() const { return overflowed; }
    void ClearOverflow() { overflowed = false; }
    void Clear();
    /// Drops the pages and their textures.
    void Release();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    /// A page's pixels live in its texture; they are taken out while being painted, until the next `Flush`.
    struct Page {
        std::shared_ptr<Texture> texture;
        Pixels pixels;
        std::vector<Shelf> shelves;
        int top = 0;
        bool dirty = false;
    };
    struct DrawingEntry {
        std::shared_ptr<const Drawing> drawing;  ///< Held so that its address is not reused.
        Region region;
    };

    /// Room for `texels`, with a transparent gutter; writes go to the returned page at `corner`.
    Region Allocate(IVec2 texels, Page*& page, IVec2& corner);
    bool PlaceOnPage(Page& page, IVec2 size, IVec2& corner);
    /// The page's pixels, ready to be painted.
    static Pixels& Canvas(Page& page);

    std::vector<Page> pages;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<uint64_t, DrawingEntry> drawings;
    bool overflowed = false;
};

}  // namespace Engine
