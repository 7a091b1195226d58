/*
 * Turns UTF-8 text with optional markup into a flat list of styled characters. `ParseRichText`
 * walks the text once: at a bracket it offers the tag to `ApplyTag`, which changes the open styles
 * or appends a picture, and otherwise it takes one character and stamps it with the current style.
 * Malformed input never stops the walk: a tag that is not understood stays as text, and broken
 * bytes become replacement characters.
 */
#include "engine/ui/text/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array kNamedColors{
    NamedColor{"white", 0xFFFFFF},  NamedColor{"black", 0x000000},   NamedColor{"red", 0xFF0000},
    NamedColor{"green", 0x00FF00},  NamedColor{"blue", 0x0000FF},    NamedColor{"yellow", 0xFFEB04},
    NamedColor{"orange", 0xFFA500}, NamedColor{"grey", 0x808080},    NamedColor{"gray", 0x808080},
    NamedColor{"cyan", 0x00FFFF},   NamedColor{"magenta", 0xFF00FF}, NamedColor{"purple", 0xA020F0},
};

std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Parsing must reach the end, so digits followed by anything else are refused. `ParseColor`
    // passes at most eight digits, which fit in 32 bits.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (!text.empty() && text.front() == '#') {
        std::string_view digits = text.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        auto value = ParseHex(digits);
        if (!value) return std::nullopt;
        // Alpha is decided by the number of digits, because the value cannot tell: #FF0000 and
        // #00FF0000 parse to the same number.
        return Color::Hex(*value, digits.size() == 8);
    }
    for (const NamedColor& named : kNamedColors)
        if (named.name == text) return Color::Hex(named.rgb);
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as a negated comparison so that NaN, which `from_chars` accepts, is refused along
    // with negative numbers.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= 0)) return std::nullopt;
    return value;
}

/// The style stacks of the open tags; a closing tag pops the innermost of its kind.
struct StyleStack {
    std::vector<Color> colors;
    std::vector<float> sizes;
    // A count is enough, as this tag carries no value; text is struck while it is above zero.
    int struck = 0;

    StyledCharacter Styled(char32_t code) const {
        StyledCharacter out;
        out.code = code;
        if (!sizes.empty()) out.size = sizes.back();
        if (!colors.empty()) out.color = colors.back();
        out.struck = struck > 0;
        return out;
    }
};

/// Applies one tag (the text between the brackets); false when it is not one we know, so it stays as text.
bool ApplyTag(std::string_view tag, StyleStack& style, std::vector<StyledCharacter>& out) {
    // Gives what follows the prefix, or nothing when the tag starts differently. The rest may be
    // empty, which the value parsers refuse.
    auto valueOf = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (tag.substr(0, prefix.size()) != prefix) return std::nullopt;
        return tag.substr(prefix.size());
    };
    if (tag == "s") return ++style.struck, true;
    // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
    if (tag == "/s") return style.struck = std::max(style.struck - 1, 0), true;
    if (tag == "/color") {
        // A closing tag with nothing open is still recognised, so it disappears from the text.
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!style.sizes.empty()) style.sizes.pop_back();
        return true;
    }
    if (auto value = valueOf("color=")) {
        auto color = ParseColor(*value);
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (auto value = valueOf("size=")) {
        auto size = ParseNumber(*value);
        if (!size) return false;
        // A size of 0 is accepted and means the label's own size, even inside another size tag.
        style.sizes.push_back(*size);
        return true;
    }
    auto index = valueOf("sprite index=");
    if (!index) index = valueOf("sprite=");
    if (index) {
        int number = 0;
        auto [end, error] = std::from_chars(index->data(), index->data() + index->size(), number);
        if (error != std::errc{} || end != index->data() + index->size() || number < 0) return false;
        // The picture takes the size, colour and strike of the tags around it, with code 0 in
        // place of a character.
        StyledCharacter picture = style.Styled(0);
        picture.sprite = number;
        out.push_back(picture);
        return true;
    }
    return false;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    auto isContinuation = [&](size_t at) {
        // The bounds check makes the end of the text count as a break in the sequence.
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    // A broken sequence is one replacement character: its lead byte and the continuation bytes after it.
    auto broken = [&] {
        // At least one byte is removed, so the caller's loop always advances. For E2 82 41, the
        // first two bytes go and 'A' is read next.
        size_t length = 1;
        while (length < 4 && isContinuation(length)) ++length;
        text.remove_prefix(length);
        return kReplacement;
    };
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || length > text.size()) return broken();
    constexpr unsigned char kLeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = lead & kLeadMasks[length];
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(i)) return broken();
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    text.remove_prefix(length);
    return code;
}

void ParseRichText(std::string_view text, bool markup, std::vector<StyledCharacter>& out) {
    out.clear();
    StyleStack style;
    while (!text.empty()) {
        if (markup && text.front() == '<') {
            size_t close = text.find('>');
            // `ApplyTag` changes nothing when it returns false, so the bracket alone is then taken
            // as text and parsing resumes right after it. In "a < b <s>c", the first bracket pairs
            // with the only '>' and fails, yet the `<s>` behind it still applies.
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1), style, out)) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        out.push_back(style.Styled(TakeCharacter(text)));
    }
}

}  // namespace Engine
