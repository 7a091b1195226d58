#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// UTF-8 text with the markup of `ParseRichText`, wrapped at spaces and shrunk until it fits its rectangle. An
/// `Outline` beside it rims each character. Text catches pointers only with `blocksPointer`.
class Label : public Graphic {
public:
    float fontSize = 36;
    FontWeight weight = FontWeight::Bold;
    /// 0 is left or bottom, 1 right or top.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    bool shrinkToFit = true;
    bool markup = true;
    /// What `<sprite index=N>` shows.
    std::vector<Sprite> inlineSprites;

    const std::string& Text() const { return text; }
    /// Cheap enough for every frame: layout waits until someone needs it.
    void SetText(std::string_view newText);

    /// The text as it is laid out in a box of that size, in units.
    const TextLayout& LayoutIn(Vec2 box) const;
    void Paint(UiPainter& painter, const Rect& rect) const override;

protected:
    bool OpaqueAt(Vec2, const Rect&) const override { return false; }

private:
    struct Cache {
        bool current = false;
        bool markup = true;
        TextLayout::Settings settings;
        std::vector<StyledCharacter> characters;
        TextLayout layout;
    };

    void PaintGlyph(UiPainter& painter, const TextLayout::Glyph& glyph, Vec2 corner, Color tint, int outlinePixels,
                    Color outlineColor) const;
    void PaintPicture(UiPainter& painter, const TextLayout::Glyph& glyph, Vec2 corner, Color tint) const;

    std::string text;
    mutable Transient<Cache> cache;
};

}  // namespace Engine
