/*
 * Lays out styled text lazily and paints it glyph by glyph. SetText only marks the cache stale;
 * LayoutIn parses and arranges again when something it depends on has changed, and Paint draws
 * from the result. Glyph positions are relative to the rectangle's lower left corner, which is
 * added while painting.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {

/// A struck line's height and its middle's height above the baseline, as fractions of the font size.
constexpr float kStrikeThickness = 0.07f;
constexpr float kStrikeHeight = 0.3f;
/// An inline picture's size, and how far it dips below the baseline, as fractions of the font size.
constexpr float kPictureSize = 1.0f;
constexpr float kPictureDip = 0.15f;

const Rect kWholeTexture{{0, 0}, {1, 1}};

}  // namespace

void Label::SetText(std::string_view newText) {
    // Setting the same text every frame thus keeps the parsed characters and the layout.
    if (text == newText) return;
    text = newText;
    cache->current = false;
}

const TextLayout& Label::LayoutIn(Vec2 box) const {
    // These fields are public and can change without notice, so they are gathered and compared on
    // each call.
    TextLayout::Settings settings{box, alignment, fontSize, weight, wrap, shrinkToFit};
    Cache& c = *cache;
    if (!c.current || c.markup != markup) {
        ParseRichText(text, markup, c.characters);
        c.markup = markup;
        c.current = true;
        // New characters need arranging even under equal settings; a box with negative sides makes
        // the comparison below fail.
        c.settings.box = {-1, -1};  // lay out again
    }
    if (!(c.settings == settings)) {
        c.settings = settings;
        c.layout.Arrange(c.characters, settings);
    }
    return c.layout;
}

void Label::Paint(UiPainter& painter, const Rect& rect) const {
    if (text.empty()) return;
    const TextLayout& layout = LayoutIn(rect.Size());
    const Color tint = color * stateTint;
    const Outline* outline = Get<Outline>();
    const bool outlined = outline && outline->Enabled() && outline->width > 0;
    // A thin outline stays visible: width 2 at a paint scale of 0.2 rounds to 0 pixels and is
    // raised to 1.
    const int outlinePixels =
        outlined ? std::max(1, static_cast<int>(std::lround(outline->width * painter.PaintScale()))) : 0;
    // Rims first, all of them, so that no rim covers a neighbouring character.
    if (outlined)
        for (const TextLayout::Glyph& glyph : layout.Glyphs())
            if (glyph.style.sprite < 0)
                PaintGlyph(painter, glyph, rect.min, tint, outlinePixels,
                           outline->color.WithAlpha(outline->color.a * tint.a));
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (glyph.style.sprite >= 0)
            PaintPicture(painter, glyph, rect.min, tint);
        else
            PaintGlyph(painter, glyph, rect.min, tint, 0, {});
    }
}

void Label::PaintGlyph(UiPainter& painter, const TextLayout::Glyph& glyph, Vec2 corner, Color tint, int outlinePixels,
                       Color outlineColor) const {
    const int pixelSize = painter.GlyphPixels(glyph.size);
    if (pixelSize <= 0) return;
    // A colour from the markup replaces the label's own but still fades with it: at a tint alpha
    // of 0.5 it is drawn at half its alpha.
    Color shade = glyph.style.color ? *glyph.style.color * Color{1, 1, 1, tint.a} : tint;
    if (outlinePixels > 0) shade = outlineColor;
    // Texels to units: the glyph was painted `pixelSize` high for a character `glyph.size` units high.
    const float unitsPerTexel = glyph.size / static_cast<float>(pixelSize);
    const Vec2 pen = corner + glyph.pen;
    // Spaces have no picture to draw but still reach the strike below, so the line runs on between
    // words.
    if (glyph.style.code > ' ') {
        const UiAtlas::Glyph picture = painter.Atlas().GetGlyph(glyph.style.code, weight, pixelSize, outlinePixels);
        if (picture.region.texture) {
            const Vec2 low =
                pen + Vec2{static_cast<float>(picture.left), static_cast<float>(picture.bottom)} * unitsPerTexel;
            // The atlas measures in texels, so offset and size are both converted to units.
            painter.Quad({low, low + Vec2(picture.region.texels) * unitsPerTexel}, picture.region.uv, shade,
                         picture.region.texture);
        }
    }
    if (glyph.style.struck && glyph.advance > 0) {
        // At size 100 the bar is 7 units thick and centred 30 above the baseline. In the rim pass
        // it grows by the outline's width on every side.
        const float thickness = glyph.size * kStrikeThickness + 2 * outlinePixels * unitsPerTexel;
        const float middle = pen.y + glyph.size * kStrikeHeight;
        const float reach = outlinePixels * unitsPerTexel;
        painter.Quad({{pen.x - reach, middle - thickness / 2}, {pen.x + glyph.advance + reach, middle + thickness / 2}},
                     kWholeTexture, shade, nullptr);
    }
}

void Label::PaintPicture(UiPainter& painter, const TextLayout::Glyph& glyph, Vec2 corner, Color tint) const {
    const auto index = static_cast<size_t>(glyph.style.sprite);
    // An index without a sprite draws nothing, though the glyph keeps its place in the line.
    if (index >= inlineSprites.size() || !inlineSprites[index]) return;
    const Sprite& sprite = inlineSprites[index];
    const float side = glyph.size * kPictureSize;
    const Vec2 pen = corner + glyph.pen;
    // Centres the picture in its advance: 40 wide in an advance of 50 starts 5 units after the
    // pen. At size 40 it reaches from 6 below the baseline to 34 above.
    const Vec2 low{pen.x + (glyph.advance - side) / 2, pen.y - glyph.size * kPictureDip};
    const Rect area{low, low + Vec2{side, side}};
    SpriteSource source = painter.Resolve(sprite, area.Size());
    source.borders = {};
    // Only the tint's alpha is used, so the picture keeps its own colours and fades with the text.
    painter.Quad(area, source.uv, kWhite.WithAlpha(tint.a), source.texture);
}

}  // namespace Engine
