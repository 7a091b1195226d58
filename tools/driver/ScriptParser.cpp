/*
 * Turns script text into Command values, one line at a time. ParseLine trims a line, skips blanks
 * and `#` comments, and hands the first word and the rest to Build, which looks the word up in
 * kGrammar, splits the arguments, checks their number and calls the row's builder. Builders index
 * their required arguments unchecked, so they depend on that count. Helpers report a malformed
 * line by throwing BadLine, which ParseLine catches and returns as text. ParseScript repeats this
 * over a stream and stops at the first bad line.
 */
#include "driver/ScriptParser.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Wavebreak::Drive {
namespace {

constexpr float kDefaultUntilSeconds = 30;
constexpr std::string_view kSpaces = " \t";

// The quoted flag outlives the quotes themselves, so that ToPrefValue can still tell "5" from 5.
struct Token {
    std::string text;
    bool quoted = false;
};
using Arguments = std::vector<Token>;

/// Thrown while one line is read; ParseLine turns it into the line's error.
struct BadLine {
    std::string why;
};

// Expects `at` on the opening quote and leaves it just past the closing one, where Split goes on.
// A backslash escapes only a quote or another backslash and is otherwise kept: "a\"b" reads as
// a"b, while "a\n" keeps both its backslash and its n.
Token Quoted(std::string_view rest, std::size_t& at) {
    Token token{.quoted = true};
    for (++at; at < rest.size() && rest[at] != '"'; ++at) {
        const bool escape = rest[at] == '\\' && at + 1 < rest.size() && (rest[at + 1] == '"' || rest[at + 1] == '\\');
        if (escape) ++at;
        token.text += rest[at];
    }
    if (at == rest.size()) throw BadLine{"a quote is not closed"};
    ++at;
    // Without this check, "a"b would quietly become two arguments, a and b.
    if (at < rest.size() && kSpaces.find(rest[at]) == std::string_view::npos)
        throw BadLine{"a closing quote must be followed by a space"};
    return token;
}

// A quote has meaning only at the start of an argument; inside a bare word, as in ab"c, it is an
// ordinary character. Empty or blank input gives no tokens.
Arguments Split(std::string_view rest) {
    Arguments tokens;
    for (std::size_t at = rest.find_first_not_of(kSpaces); at != std::string_view::npos;
         at = rest.find_first_not_of(kSpaces, at)) {
        if (rest[at] == '"') {
            tokens.push_back(Quoted(rest, at));
            continue;
        }
        // The last word has no space after it, so the search yields npos and is clamped to the end
        // of the text.
        const std::size_t end = std::min(rest.find_first_of(kSpaces, at), rest.size());
        tokens.push_back({std::string(rest.substr(at, end - at))});
        at = end;
    }
    return tokens;
}

std::optional<float> ToFloat(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses trailing characters, as in 1.5x, and the finite check refuses inf and
    // nan, which from_chars accepts. Later range checks can therefore rely on ordinary numbers.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> ToInt(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // For 2.5 parsing stops at the point, so the end check refuses it rather than cutting it to 2.
    // A value too large for int is refused through the error code.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

float Number(const Token& token, std::string_view what) {
    if (const auto number = ToFloat(token.text)) return *number;
    throw BadLine{fmt::format("{}: expected a number, got \"{}\"", what, token.text)};
}

float Seconds(const Token& token, std::string_view what) {
    const auto seconds = ToFloat(token.text);
    if (seconds && *seconds >= 0) return *seconds;
    throw BadLine{fmt::format("{}: expected a number of 0 or more, got \"{}\"", what, token.text)};
}

// Returns the position of the matching word, so the order of each caller's array carries meaning.
template <std::size_t count>
std::size_t Choice(const Token& token, std::string_view what, const std::array<std::string_view, count>& choices) {
    for (std::size_t index = 0; index < count; ++index)
        if (token.text == choices[index]) return index;
    throw BadLine{fmt::format("{}: expected {}, got \"{}\"", what, fmt::join(choices, " or "), token.text)};
}

Command BuildWait(const Arguments& a) {
    return Wait{Seconds(a[0], "SECONDS")};
}

Until BuildUntil(const Arguments& a, bool gone) {
    // The time limit is optional, so the size is tested before the second argument is touched.
    const float limit = a.size() > 1 ? Seconds(a[1], "SECONDS") : kDefaultUntilSeconds;
    return Until{a[0].text, limit, gone};
}

Command BuildUntilActive(const Arguments& a) {
    return BuildUntil(a, false);
}

Command BuildUntilGone(const Arguments& a) {
    return BuildUntil(a, true);
}

Command BuildClick(const Arguments& a) {
    return Click{a[0].text};
}

Command BuildKey(const Arguments& a) {
    constexpr std::array<std::string_view, 2> kStates{"down", "up"};
    return Key{a[0].text, Choice(a[1], "state", kStates) == 0};
}

Command BuildMouse(const Arguments& a) {
    return Mouse{Number(a[0], "DX"), Number(a[1], "DY")};
}

Command BuildPad(const Arguments& a) {
    const float value = Number(a[1], "VALUE");
    if (value < -1 || value > 1) throw BadLine{fmt::format("VALUE: expected -1 to 1, got {}", a[1].text)};
    return Pad{a[0].text, value};
}

Command BuildTouch(const Arguments& a) {
    constexpr std::array<std::string_view, 3> kPhases{"down", "move", "up"};
    const auto id = ToInt(a[0].text);
    if (!id || *id < 0) throw BadLine{fmt::format("ID: expected a whole number of 0 or more, got \"{}\"", a[0].text)};
    // The position in kPhases is cast straight to the enum, so the array must keep the order of
    // TouchPhase's values.
    const auto phase = static_cast<TouchPhase>(Choice(a[1], "phase", kPhases));
    return Touch{*id, phase, Number(a[2], "X"), Number(a[3], "Y")};
}

Command BuildTexts(const Arguments&) {
    return Texts{};
}

Command BuildButtons(const Arguments&) {
    return Buttons{};
}

// The whole number is tried first because ToFloat would accept it too: 5 becomes an int, 5.0 a
// float, and 3000000000, which does not fit a 32-bit int, also a float. Anything else unquoted
// stays text.
PrefValue ToPrefValue(const Token& token) {
    if (token.quoted) return token.text;
    if (const auto whole = ToInt(token.text)) return *whole;
    if (const auto number = ToFloat(token.text)) return *number;
    return token.text;
}

Command BuildPref(const Arguments& a) {
    // A key alone asks for a reading; the missing value is what tells the runner not to write.
    if (a.size() == 1) return Pref{a[0].text, std::nullopt};
    return Pref{a[0].text, ToPrefValue(a[1])};
}

Command BuildState(const Arguments&) {
    return State{};
}

Command BuildAutoplay(const Arguments& a) {
    return Autoplay{Seconds(a[0], "SECONDS")};
}

Command BuildShot(const Arguments& a) {
    // The size test refuses a bare ".png", which has no name before its ending. The ending must be
    // in lower case.
    if (!a[0].text.ends_with(".png") || a[0].text.size() == 4)
        throw BadLine{fmt::format("FILE: expected a name ending in .png, got \"{}\"", a[0].text)};
    return Shot{a[0].text};
}

// One command's row: `least` and `most` are inclusive bounds on the argument count, and `usage` is
// the text shown when the count falls outside them.
struct Grammar {
    std::string_view name;
    std::string_view usage;
    std::size_t least;
    std::size_t most;
    Command (*build)(const Arguments&);
};

constexpr std::array<Grammar, 14> kGrammar{{
    {"wait", "wait SECONDS", 1, 1, BuildWait},
    {"until", "until NAME [SECONDS]", 1, 2, BuildUntilActive},
    {"until-gone", "until-gone NAME [SECONDS]", 1, 2, BuildUntilGone},
    {"click", "click NAME", 1, 1, BuildClick},
    {"key", "key KEY down|up", 2, 2, BuildKey},
    {"mouse", "mouse DX DY", 2, 2, BuildMouse},
    {"pad", "pad CONTROL VALUE", 2, 2, BuildPad},
    {"touch", "touch ID down|move|up X Y", 4, 4, BuildTouch},
    {"texts", "texts", 0, 0, BuildTexts},
    {"buttons", "buttons", 0, 0, BuildButtons},
    {"pref", "pref KEY [VALUE]", 1, 2, BuildPref},
    {"state", "state", 0, 0, BuildState},
    {"autoplay", "autoplay SECONDS", 1, 1, BuildAutoplay},
    {"shot", "shot FILE.png", 1, 1, BuildShot},
}};

/// `type` keeps the spaces of its text, so the text is not split.
Command BuildType(std::string_view rest) {
    if (rest.empty()) throw BadLine{"expects: type TEXT"};
    // Bare text is taken whole, so double spaces and later quotes within it survive; only the
    // blanks around it were already trimmed by ParseLine.
    if (rest.front() != '"') return Type{std::string(rest)};
    const Arguments quoted = Split(rest);
    // Text that opens with a quote must be one token: "a b" passes, while "a" "b" yields two and
    // is refused.
    if (quoted.size() != 1) throw BadLine{"expects: type TEXT, with one quoted text"};
    return Type{quoted[0].text};
}

Command Build(std::string_view word, std::string_view rest) {
    // `type` is handled ahead of the table because every row there has its arguments split.
    if (word == "type") return BuildType(rest);
    for (const Grammar& grammar : kGrammar) {
        if (grammar.name != word) continue;
        const Arguments arguments = Split(rest);
        // This must come before the builder is called, since a builder reads a[0] and onwards
        // without looking at the size.
        if (arguments.size() < grammar.least || arguments.size() > grammar.most)
            throw BadLine{fmt::format("expects: {}", grammar.usage)};
        return grammar.build(arguments);
    }
    throw BadLine{fmt::format("unknown command \"{}\"", word)};
}

}  // namespace

std::string_view Trim(std::string_view line) {
    constexpr std::string_view kBlank = " \t\r\n";
    const std::size_t start = line.find_first_not_of(kBlank);
    // A blank line ends here; passing npos to substr as the start would throw std::out_of_range.
    if (start == std::string_view::npos) return {};
    return line.substr(start, line.find_last_not_of(kBlank) - start + 1);
}

ParsedLine ParseLine(std::string_view line) {
    const std::string_view text = Trim(line);
    // Only a leading `#` makes a comment; further along the line it belongs to the arguments.
    if (text.empty() || text.front() == '#') return {};
    const std::size_t wordEnd = std::min(text.find_first_of(kSpaces), text.size());
    try {
        return {.command = Build(text.substr(0, wordEnd), Trim(text.substr(wordEnd)))};
    } catch (const BadLine& bad) {
        return {.error = bad.why};
    }
}

std::string Describe(int number, std::string_view text) {
    return fmt::format("line {}: {}", number, text);
}

ParsedScript ParseScript(std::istream& script) {
    ParsedScript parsed;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        ParsedLine read = ParseLine(line);
        // The commands read so far are dropped, so a caller gets either the whole script or an
        // error. Blank and comment lines still advance the number, which keeps it equal to the
        // line's place in the script.
        if (!read.error.empty()) return {.error = Describe(number, Trim(line)) + ": " + read.error};
        if (read.command) parsed.lines.push_back({number, std::string(Trim(line)), std::move(*read.command)});
    }
    return parsed;
}

}  // namespace Wavebreak::Drive
