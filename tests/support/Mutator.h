#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>

/// Damages a valid JSON text in a few seeded ways, for fuzzing whatever reads it.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    std::string Mutate(std::string text) {
        for (std::size_t edits = 1 + Below(3); edits > 0 && !text.empty(); --edits) Edit(text);
        return text;
    }

private:
    static constexpr std::array<std::string_view, 14> kValues{
        "null", "true", "false", "[]",    "{}",         "\"\"",        "-1",
        "0.5",  "1e39", "\"x\"", "[[1]]", "2147483648", "\"\\u0000\"", "18446744073709551615"};

    std::size_t Below(std::size_t bound) { return random() % bound; }

    void Edit(std::string& text) {
        const std::size_t at = Below(text.size());
        switch (Below(8)) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, Below(12)); break;
            case 2: text[at] = static_cast<char>(random()); break;
            case 3: text.insert(at, text.substr(Below(text.size()), 24)); break;
            default: ReplaceValue(text, at);
        }
    }

    /// Mostly leaves the text well-formed, so that the damage reaches past the parser.
    void ReplaceValue(std::string& text, std::size_t from) {
        const std::size_t colon = text.find(':', from);
        if (colon == std::string::npos) return;
        text.replace(colon + 1, text.find_first_of(",}", colon) - colon - 1, kValues[Below(kValues.size())]);
    }

    std::mt19937 random;
};
