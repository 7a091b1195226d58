#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// One character or inline picture with the style that the markup around it gives.
struct StyledCharacter {
    char32_t code = 0;
    int sprite = -1;             ///< The inline picture's index, or -1 for a character.
    float size = 0;              ///< 0: the label's own size.
    std::optional<Color> color;  ///< Empty: the label's own colour.
    bool struck = false;
};

/// Replaces `out` with the characters of UTF-8 `text`. With `markup`, `<color=name|#RRGGBB[AA]>`, `<size=N>`, `<s>`
/// and `<sprite index=N>` are applied; they nest and may be left unclosed. Anything else in brackets is plain text.
void ParseRichText(std::string_view text, bool markup, std::vector<StyledCharacter>& out);

/// Removes the first character from non-empty UTF-8 `text` and returns it; a broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace Engine
