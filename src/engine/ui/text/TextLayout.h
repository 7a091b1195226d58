#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

/// Breaks styled characters into lines and places them in a box. Reusing one layout reuses its memory.
class TextLayout {
public:
    struct Settings {
        Vec2 box{0, 0};
        Vec2 alignment{0.5f, 0.5f};  ///< 0 is left or bottom, 1 right or top.
        float fontSize = 0;
        FontWeight weight = FontWeight::Bold;
        bool wrap = true;
        bool shrinkToFit = true;

        bool operator==(const Settings&) const = default;
    };

    struct Glyph {
        StyledCharacter style;
        Vec2 pen{0, 0};  ///< On the baseline, from the box's lower left corner.
        float size = 0;
        float advance = 0;
    };

    /// Width of an inline picture with its margins, as a fraction of the font size.
    static constexpr float kSpriteAdvance = 1.2f;

    void Arrange(std::span<const StyledCharacter> text, const Settings& settings);

    std::span<const Glyph> Glyphs() const { return glyphs; }
    Vec2 Size() const { return size; }
    size_t LineCount() const { return lines.size(); }
    /// Below 1 when the text was shrunk to fit.
    float Scale() const { return scale; }
    bool Overflows() const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float fontSize = 0;
    };

    float SizeOf(const StyledCharacter& character) const;
    void Measure(std::span<const StyledCharacter> text);
    void BreakLines();
    size_t EndOfLine(size_t begin) const;
    void AddLine(size_t begin, size_t end);
    void Place();

    Settings settings;
    std::vector<Glyph> glyphs;
    /// Unscaled, one per glyph.
    std::vector<float> advances;
    std::vector<Line> lines;
    Vec2 size{0, 0};
    float scale = 1;
};

}  // namespace Engine
