/*
 * Turns the JSON text table into rows and finds a text by its key. `Parse` gives up as a whole
 * when the outer shape is wrong, while a single bad row is dropped by `ReadRow` and the others
 * stay. `Find` walks the rows in file order, so the first of several rows with one key wins.
 */
#include "services/text/TranslationTable.h"

#include <nlohmann/json.hpp>

namespace Wavebreak {
namespace {

using Json = nlohmann::json;

std::optional<std::string> Text(const Json& row, const char* name) {
    const auto member = row.find(name);
    if (member == row.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::optional<Translations> ReadRow(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    auto key = Text(row, "key");
    auto russian = Text(row, "RU");
    auto english = Text(row, "EN");
    if (!key || key->empty() || !russian || !english) return std::nullopt;
    return Translations{std::move(*key), std::move(*russian), std::move(*english)};
}

}  // namespace

std::optional<TranslationTable> TranslationTable::Parse(std::string_view text) {
    // With exceptions switched off, invalid input gives a discarded value, which is not an object
    // and so fails the next check.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto list = root.find("translations");
    if (list == root.end() || !list->is_array()) return std::nullopt;
    TranslationTable table;
    for (const Json& row : *list) {
        if (auto read = ReadRow(row)) table.rows.push_back(std::move(*read));
    }
    return table;
}

std::optional<std::string> TranslationTable::Find(std::string_view key, std::string_view language) const {
    for (const Translations& row : rows) {
        if (row.key == key) return language == "RU" ? row.RU : row.EN;
    }
    return std::nullopt;
}

}  // namespace Wavebreak
