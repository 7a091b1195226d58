#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Shrinking gives up below this scale and lets the text overflow.
constexpr float kSmallestScale = 0.1f;
/// Halvings of the scale range when searching for the largest scale that fits.
constexpr int kShrinkSteps = 10;
/// Room for rounding when comparing sizes to the box.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t';
}

}  // namespace

void TextLayout::Arrange(std::span<const StyledCharacter> text, const Settings& newSettings) {
    settings = newSettings;
    Measure(text);
    scale = 1;
    BreakLines();
    Place();
    if (!settings.shrinkToFit || !Overflows()) return;
    // The largest scale that fits; wrapping makes fit almost monotonic in scale, which a bisection tolerates.
    float low = kSmallestScale;
    float high = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        scale = (low + high) / 2;
        BreakLines();
        Place();
        (Overflows() ? high : low) = scale;
    }
    scale = low;
    BreakLines();
    Place();
}

bool TextLayout::Overflows() const {
    return size.x > settings.box.x + kSlack || size.y > settings.box.y + kSlack;
}

void TextLayout::Measure(std::span<const StyledCharacter> text) {
    glyphs.resize(text.size());
    advances.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        glyphs[i].style = text[i];
        const float fontSize = SizeOf(text[i]);
        if (text[i].sprite >= 0)
            advances[i] = kSpriteAdvance * fontSize;
        else if (text[i].code == '\n')
            advances[i] = 0;
        else
            advances[i] = Font::Advance(text[i].code, settings.weight) * fontSize;
    }
}

float TextLayout::SizeOf(const StyledCharacter& character) const {
    return character.size > 0 ? character.size : settings.fontSize;
}

size_t TextLayout::EndOfLine(size_t begin) const {
    float width = 0;
    size_t lastSpace = begin;
    for (size_t i = begin; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.style.code == '\n' && glyph.style.sprite < 0) return i;
        if (IsSpace(glyph.style.code) && glyph.style.sprite < 0) lastSpace = i;
        width += advances[i] * scale;
        if (settings.wrap && !IsSpace(glyph.style.code) && width > settings.box.x + kSlack && lastSpace > begin)
            return lastSpace;
    }
    return glyphs.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
    Line line{begin, end, 0, 0};
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsSpace(glyphs[visibleEnd - 1].style.code)) --visibleEnd;
    for (size_t i = begin; i < end; ++i) {
        if (i < visibleEnd) line.width += advances[i] * scale;
        line.fontSize = std::max(line.fontSize, SizeOf(glyphs[i].style) * scale);
    }
    if (line.fontSize == 0) line.fontSize = settings.fontSize * scale;
    lines.push_back(line);
}

void TextLayout::BreakLines() {
    lines.clear();
    size_t begin = 0;
    do {
        size_t end = EndOfLine(begin);
        AddLine(begin, end);
        // The space or line break at a break belongs to neither line.
        begin = end < glyphs.size() ? end + 1 : end;
        if (end < glyphs.size() && begin == glyphs.size()) AddLine(begin, begin);
    } while (begin < glyphs.size());
}

void TextLayout::Place() {
    size = {0, 0};
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.fontSize * Font::kLineHeight;
    }
    const Vec2 box = settings.box;
    float top = box.y - (box.y - size.y) * (1 - settings.alignment.y);
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float baseline = top - line.fontSize * Font::kBaseline;
        float pen = (box.x - line.width) * settings.alignment.x;
        // A line's own characters, then the space or break that ended it, which takes no room.
        const size_t last = n + 1 < lines.size() ? lines[n + 1].begin : glyphs.size();
        for (size_t i = line.begin; i < last; ++i) {
            Glyph& glyph = glyphs[i];
            glyph.pen = {pen, baseline};
            glyph.size = SizeOf(glyph.style) * scale;
            glyph.advance = i < line.end ? advances[i] * scale : 0;
            pen += glyph.advance;
        }
        top -= line.fontSize * Font::kLineHeight;
    }
}

}  // namespace Engine
