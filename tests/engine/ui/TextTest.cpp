/*
 * Checks the way from a marked-up UTF-8 string to placed glyphs: parsing into styled characters,
 * measuring and painting glyphs, and arranging lines in a box. ParseRichText fills a vector that
 * the caller may reuse, and TextLayout::Arrange turns that vector and some settings into lines, a
 * scale and glyph positions. The parser is tried with exact cases and with random scraps of
 * markup, and the layout with boxes that force it to wrap, shrink or overflow. Glyph positions
 * count from the box's lower left corner, with y up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine::Testing {
namespace {

/// A compact picture of parsed text: each character, with "[size]", "{rrggbb}", "~" (struck) or "#N" (sprite N)
/// where its style differs from the plain one.
std::string Describe(const std::vector<StyledCharacter>& characters) {
    std::string out;
    for (const StyledCharacter& c : characters) {
        // A sprite index of zero or more marks a picture. It is written as its number alone,
        // without any size, colour or strike marks.
        if (c.sprite >= 0) {
            out += "#" + std::to_string(c.sprite);
            continue;
        }
        if (c.code < 0x80)
            out += static_cast<char>(c.code);
        else
            out += "U+" + std::to_string(static_cast<uint32_t>(c.code));
        // A size of zero means that no size tag applies, so nothing is written for it.
        if (c.size > 0) out += "[" + std::to_string(static_cast<int>(c.size)) + "]";
        if (c.color) {
            char hex[16];
            // Channels run from 0 to 1, and adding 0.5 rounds them to the nearest byte. Alpha is
            // left out, so #2AACAC80 is described as {2aacac}.
            std::snprintf(hex, sizeof hex, "{%02x%02x%02x}", static_cast<int>(c.color->r * 255 + 0.5f),
                          static_cast<int>(c.color->g * 255 + 0.5f), static_cast<int>(c.color->b * 255 + 0.5f));
            out += hex;
        }
        if (c.struck) out += "~";
    }
    return out;
}

TEST(RichText, TagsStyleTheCharactersTheyEncloseNestAndMayBeLeftOpen) {
    struct Case {
        const char* text;
        const char* parsed;
    };
    // Styles of one kind nest, so closing the inner colour brings the outer one back. Different
    // kinds are independent: </size> ends the size while a colour opened later stays on.
    const Case cases[] = {
        {"ab", "ab"},
        {"<color=red>a</color>b", "a{ff0000}b"},
        {"<color=#FFA20F>a", "a{ffa20f}"},  // never closed: lasts to the end
        {"<color=#2AACAC80>a", "a{2aacac}"},
        {"<size=30>a<color=red>b</size>c", "a[30]b[30]{ff0000}c{ff0000}"},
        {"<color=red>a<color=#00ff00>b</color>c", "a{ff0000}b{00ff00}c{ff0000}"},
        {"<s>ab</s>c", "a~b~c"},
        {"x<sprite index=0>y<sprite index=3>", "x#0y#3"},
        {"</color>a</s>", "a"},              // closing what is not open does nothing
        {"<b>a</b>", "<b>a</b>"},            // unknown tags are text
        {"<color=nope>a", "<color=nope>a"},  // as are known tags with bad values
        {"a < b > c", "a < b > c"},
        {"<size=35>", ""},
    };
    // One vector serves all the cases, so each parse has to replace what the last one left. The
    // final case, a lone tag, must leave it empty.
    std::vector<StyledCharacter> out;
    for (const Case& c : cases) {
        ParseRichText(c.text, true, out);
        EXPECT_EQ(Describe(out), c.parsed) << c.text;
    }
    ParseRichText("<color=red>a", false, out);
    EXPECT_EQ(Describe(out), "<color=red>a") << "without markup, tags are text";
}

TEST(RichText, DecodesUtf8AndReplacesBrokenSequences) {
    std::vector<StyledCharacter> out;
    ParseRichText("Жи∞", true, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].code, U'Ж');
    EXPECT_EQ(out[1].code, U'и');
    EXPECT_EQ(out[2].code, U'∞');

    // The literal is in two parts because "a" is a hexadecimal digit and would otherwise be read
    // as part of the \xD0 escape.
    std::string_view broken =
        "\xD0"
        "a\xE2\x88";
    // TakeCharacter removes what it reads from the front of the view. The broken lead byte is
    // taken alone, so the "a" after it survives, while the two bytes cut short at the end go
    // together as one replacement.
    EXPECT_EQ(TakeCharacter(broken), 0xFFFDu);  // a lead byte followed by a plain one
    EXPECT_EQ(TakeCharacter(broken), U'a');
    EXPECT_EQ(TakeCharacter(broken), 0xFFFDu);  // cut short at the end
    EXPECT_TRUE(broken.empty());
}

TEST(RichText, RandomMarkupNeverGivesMoreThanOneEntryPerCodePointAndLaysOut) {
    // Pieces of real markup, broken tags and bytes that are no UTF-8, strung together at random.
    const std::string_view pieces[] = {
        "<color=", "red>", "#FF00FF>", "#12>",           "</color>", "<size=", "40>",     "-3>", "999999999999>",
        "</size>", "<s>",  "</s>",     "<sprite index=", "0>",       "-1>",    ">",       "<",   "=",
        "Ж",       "a",    " ",        "\xff",           "\xe2\x88", "\n",     "<sprite>"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(3);
    std::vector<StyledCharacter> out;
    TextLayout layout;
    TextLayout::Settings settings;
    settings.box = {300, 80};
    settings.fontSize = 30;
    settings.wrap = true;
    // Wrapping and shrinking are both on, so odd sizes from the random tags pass through the
    // search for a scale as well.
    settings.shrinkToFit = true;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Counting down to zero inclusive strings together 1 to 12 pieces, so the text has at
        // least one.
        for (int piece = random() % 12; piece >= 0; --piece) text += pieces[random() % std::size(pieces)];
        ParseRichText(text, true, out);
        std::string_view rest = text;
        size_t codePoints = 0;
        // Counts code points with the decoder the parser's tests use; a broken sequence counts as
        // one. The loop ends because each call takes something off the view.
        while (!rest.empty()) {
            TakeCharacter(rest);
            ++codePoints;
        }
        // Markup can only shorten the text: a tag vanishes or becomes one sprite entry, and a
        // rejected tag gives one entry per character.
        ASSERT_LE(out.size(), codePoints) << text;
        layout.Arrange(out, settings);
        // A huge size or a failed division while shrinking would show up here as infinity or NaN.
        ASSERT_TRUE(std::isfinite(layout.Size().x) && std::isfinite(layout.Size().y)) << text;
    }
}

TEST(Font, LatinCyrillicAndInfinityAllHaveWidth) {
    for (char32_t code : {U'A', U'Ж', U'я', U'∞', U'0'}) {
        EXPECT_GT(Font::Advance(code, FontWeight::Regular), 0.1f) << static_cast<uint32_t>(code);
        EXPECT_GT(Font::Advance(code, FontWeight::Bold), 0.1f) << static_cast<uint32_t>(code);
        const GlyphBitmap glyph = Font::Paint(code, FontWeight::Bold, 32, 0);
        // The product is zero if either side is, so this demands a bitmap that is not empty.
        EXPECT_GT(glyph.width * glyph.height, 0) << static_cast<uint32_t>(code);
    }
    const GlyphBitmap plain = Font::Paint(U'O', FontWeight::Regular, 32, 0);
    const GlyphBitmap rimmed = Font::Paint(U'O', FontWeight::Regular, 32, 3);
    // A rim of 3 on the left and on the right adds 6 to the width. The tolerance of 2 allows for
    // rounding to whole pixels.
    EXPECT_NEAR(rimmed.width, plain.width + 6, 2) << "an outline fattens the glyph on both sides";
}

// Parses and arranges text at size 40 for the layout tests. Both the parsed characters and the
// layout are members that each call overwrites, so results have to be read before the next Arrange
// or WidthOf.
class TextBox : public ::testing::Test {
protected:
    const TextLayout& Arrange(std::string_view text, Vec2 box, bool wrap, bool shrink) {
        ParseRichText(text, true, characters);
        TextLayout::Settings settings;
        settings.box = box;
        settings.fontSize = 40;
        settings.wrap = wrap;
        settings.shrinkToFit = shrink;
        layout.Arrange(characters, settings);
        return layout;
    }
    // Measures in a box too large to matter, on one line at full scale. It overwrites layout as
    // well, but returns a plain number, so it can be used to work out the box passed to Arrange.
    float WidthOf(std::string_view text) { return Arrange(text, {1e6f, 1e6f}, false, false).Size().x; }

    std::vector<StyledCharacter> characters;
    TextLayout layout;
};

TEST_F(TextBox, WrapsAtSpacesWithinTheBoxAndBreaksLines) {
    const float word = WidthOf("Wave");
    // A box 2.2 words wide has room for two words and the space between them, but not for a third.
    Arrange("Wave Wave Wave", {word * 2.2f, 1000}, true, false);
    EXPECT_EQ(layout.LineCount(), 2u);
    EXPECT_LE(layout.Size().x, word * 2.2f);
    EXPECT_FALSE(layout.Overflows());
    // The third word starts the second line at the left edge of a left-aligned box, below the first.
    auto glyphs = layout.Glyphs();
    // Glyph 10 is the W of the third word: spaces have entries too, so the words start at 0, 5 and
    // 10. A lower line has a smaller y.
    EXPECT_LT(glyphs[10].pen.y, glyphs[0].pen.y);

    Arrange("a\nb\n", {1000, 1000}, true, false);
    EXPECT_EQ(layout.LineCount(), 3u) << "line breaks make lines, even an empty last one";

    Arrange("Wave Wave Wave", {word * 2.2f, 1000}, false, false);
    EXPECT_EQ(layout.LineCount(), 1u);
    // On a single line the three words need more than 3 widths and only 2.2 are there.
    EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextBox, ShrinksToTheLargestScaleThatFits) {
    const float width = WidthOf("Волна ∞");
    // The box has half the width the text needs and height to spare, so the width alone sets the
    // scale, at about one half.
    Arrange("Волна ∞", {width / 2, 200}, false, true);
    EXPECT_FALSE(layout.Overflows());
    EXPECT_NEAR(layout.Scale(), 0.5f, 0.02f);
    EXPECT_LE(layout.Size().x, width / 2 + 0.01f);

    // Wrapping is tried before shrinking: two lines fit without it.
    Arrange("Wave Wave", {WidthOf("Wave") * 1.1f, 200}, true, true);
    EXPECT_EQ(layout.Scale(), 1.0f);
    EXPECT_EQ(layout.LineCount(), 2u);

    // A box too short for one line at full size.
    Arrange("Wave", {1000, 20}, true, true);
    // The box is 20 high for a font size of 40. A line is taller than its font size, so the scale
    // has to go below 20 / 40.
    EXPECT_LT(layout.Scale(), 0.5f);
    EXPECT_FALSE(layout.Overflows());
}

TEST_F(TextBox, PlacesLinesByAlignmentAndGivesPicturesTheirRoom) {
    // Parsed and arranged by hand because the fixture's Arrange has no way to set the alignment.
    ParseRichText("ab<sprite index=0>", true, characters);
    TextLayout::Settings settings;
    settings.box = {1000, 100};
    settings.fontSize = 40;
    // The first number places lines across and the second up and down: 1 is the right edge and 0
    // is the bottom.
    settings.alignment = {1, 0};
    layout.Arrange(characters, settings);
    auto glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    // A picture's advance is a fixed share of the font size, so at full scale it is that constant
    // times 40.
    EXPECT_FLOAT_EQ(glyphs[2].advance, TextLayout::kSpriteAdvance * 40);
    EXPECT_NEAR(glyphs[2].pen.x + glyphs[2].advance, 1000, 0.01f) << "right-aligned";
    // The pen rests on the baseline. With the line's bottom on the box's bottom, that is the line
    // height less the baseline's distance from the top, times the font size.
    EXPECT_NEAR(glyphs[0].pen.y, 40 * (Font::kLineHeight - Font::kBaseline), 0.01f) << "bottom-aligned";
}

}  // namespace
}  // namespace Engine::Testing
