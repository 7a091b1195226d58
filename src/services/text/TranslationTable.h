#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Wavebreak {

/// One row of the text table.
struct Translations {
    std::string key, RU, EN;
};

/// The texts of the game in Russian and English, in file order.
struct TranslationTable {
    std::vector<Translations> rows;

    /// The rows of a table file ({"translations": [{"key", "RU", "EN"}...]}), less rows without a key or with a
    /// text that is not a string; nothing when the text is no such file.
    static std::optional<TranslationTable> Parse(std::string_view text);

    /// The first row with exactly this key: its Russian text when `language` is "RU", else its English one.
    /// Nothing when no row has the key.
    std::optional<std::string> Find(std::string_view key, std::string_view language) const;
};

}  // namespace Wavebreak
