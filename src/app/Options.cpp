/*
 * Turns the command line and environment into checked Options, or into a message and an exit
 * status. CLI11 only collects text into Typed; Check then converts it field by field through the
 * To... functions, which throw BadValue at the first bad value. ParseOptions catches both kinds of
 * failure, so callers see a ParseResult for bad input and no exception. The environment and the
 * scene lookup come in through ParseContext, which lets a caller replace them.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "engine/net/Url.h"

namespace Wavebreak {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;
constexpr std::size_t kTokenLength = 64;
constexpr const char* kTokenVariable = "WAVEBREAK_API_TOKEN";

constexpr std::array<std::pair<std::string_view, Platform>, 3> kPlatforms{{
    {"desktop", Platform::Desktop},
    {"android", Platform::Android},
    {"iphone", Platform::IPhone},
}};

/// The command line as typed, before any value is checked.
struct Typed {
    // Numbers stay text as well, so that their errors are worded here and not by CLI11. An empty
    // string does not show whether an option was given; app.count does.
    std::string dataDir, backend, platform, size, seed, scene, script;
    bool noRender = false;
};

/// Thrown by the checks below; caught in ParseOptions and turned into the one error line.
struct BadValue {
    std::string line;
};

void Describe(CLI::App& app, Typed& typed, Program program) {
    app.add_option("--data-dir", typed.dataDir,
                   "Folder of the preferences and the embedded backend (default: the XDG data folder, wavebreak)")
        ->type_name("DIR");
    app.add_option("--backend", typed.backend,
                   fmt::format("Backend origin such as https://host:port, with its token in {} (default: embedded)",
                               kTokenVariable))
        ->type_name("URL");
    app.add_option("--platform", typed.platform, "desktop, android or iphone (default: desktop)")->type_name("NAME");
    app.add_option("--size", typed.size, "Screen size in pixels (default: 1280x720)")->type_name("WxH");
    app.add_option("--seed", typed.seed, "Seed of the game's randomness, a whole number")->type_name("N");
    app.add_option("--scene", typed.scene, "Scene to start in (default: the menu)")->type_name("NAME");
    // The game never learns of the two options below, so it rejects them as unknown and keeps
    // their defaults.
    if (program != Program::Driver) return;
    app.add_flag("--no-render", typed.noRender, "Draw nothing but the screenshots");
    app.add_option("SCRIPT", typed.script, "Script file, or - for standard input")->type_name("FILE")->required();
}

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not fit. "12a" therefore ends before the a and is refused, as is a number too large for the
    // type. A minus sign is accepted only when Number is signed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

Platform ToPlatform(const std::string& text) {
    for (const auto& [name, platform] : kPlatforms)
        if (text == name) return platform;
    throw BadValue{fmt::format("--platform: expected desktop, android or iphone, got \"{}\"", text)};
}

ScreenSize ToSize(const std::string& text) {
    // In "1280x720" the x is at 4, so the sides are characters 0 to 3 and everything from 5 on.
    // "1280x720x2" fails because "720x2" is no whole number, and "1280x" because its second side
    // is empty. Substr at the very end of the text is allowed and does not throw.
    const std::size_t x = text.find('x');
    const std::string_view whole(text);
    const auto fits = [](std::optional<int> side) { return side && *side >= kSmallestSide && *side <= kLargestSide; };
    if (x != std::string::npos) {
        const std::optional<int> width = WholeNumber<int>(whole.substr(0, x));
        const std::optional<int> height = WholeNumber<int>(whole.substr(x + 1));
        if (fits(width) && fits(height)) return {*width, *height};
    }
    throw BadValue{fmt::format("--size: expected WIDTHxHEIGHT with sides from {} to {}, such as 1280x720, got \"{}\"",
                               kSmallestSide, kLargestSide, text)};
}

std::uint64_t ToSeed(const std::string& text) {
    if (const auto seed = WholeNumber<std::uint64_t>(text)) return *seed;
    throw BadValue{fmt::format("--seed: expected a whole number from 0 to {}, got \"{}\"", UINT64_MAX, text)};
}

std::string ToOrigin(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    // Checked before confidentiality, so that an address of another kind gets the message about
    // its scheme.
    if (!Engine::Url::IsWebLink(url))
        throw BadValue{fmt::format("--backend: expected an http or https address, got \"{}\"", url)};
    if (!Engine::Url::IsConfidential(url))
        throw BadValue{
            fmt::format("--backend: {} would carry the API token in the clear; use https, or http on this "
                        "machine only",
                        url)};
    return url;
}

std::string TokenFrom(const Environment& environment) {
    const std::optional<std::string> token = environment(kTokenVariable);
    const auto isLowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (!token) throw BadValue{fmt::format("--backend needs its API token in {}", kTokenVariable)};
    // The message gives the expected form but not the value, which keeps a mistyped token out of
    // terminals and logs.
    if (token->size() != kTokenLength || !std::all_of(token->begin(), token->end(), isLowerHex))
        throw BadValue{fmt::format("{} must be {} lower-case hexadecimal characters", kTokenVariable, kTokenLength)};
    return *token;
}

std::filesystem::path ToDataDir(const CLI::App& app, const Typed& typed, const Environment& environment) {
    // Goes by whether the option was given, not by its text, so that an explicit empty name is an
    // error and does not silently select the default folder.
    if (app.count("--data-dir") == 0) {
        std::filesystem::path folder = DefaultDataDir(environment);
        if (folder.empty()) throw BadValue{"no data folder: set HOME or XDG_DATA_HOME, or give --data-dir"};
        return folder;
    }
    if (typed.dataDir.empty()) throw BadValue{"--data-dir: expected a folder, got an empty name"};
    return typed.dataDir;
}

std::string ToScene(const std::string& name, const ParseContext& context) {
    if (name.empty()) throw BadValue{"--scene: expected a scene name, got an empty one"};
    // Without a lookup function any name other than an empty one passes; calling an empty
    // std::function would throw.
    if (context.sceneExists && !context.sceneExists(name))
        throw BadValue{fmt::format("--scene: there is no scene named \"{}\"", name)};
    return name;
}

// Options that were not given keep the defaults of Options. The first failing check ends the work,
// so the order here decides which of several mistakes is reported.
Options Check(const CLI::App& app, const Typed& typed, const ParseContext& context) {
    Options options;
    options.dataDir = ToDataDir(app, typed, context.environment);
    // Origin and token are set together or not at all. Without --backend the token variable is not
    // even read, so a malformed one does no harm.
    if (app.count("--backend") > 0) {
        options.backendOrigin = ToOrigin(typed.backend);
        options.apiToken = TokenFrom(context.environment);
    }
    if (app.count("--platform") > 0) options.platform = ToPlatform(typed.platform);
    if (app.count("--size") > 0) options.size = ToSize(typed.size);
    if (app.count("--seed") > 0) options.seed = ToSeed(typed.seed);
    if (app.count("--scene") > 0) options.scene = ToScene(typed.scene, context);
    options.noRender = typed.noRender;
    options.script = typed.script;
    // CLI11's required() demands that the argument is present, but an empty one still counts as
    // present.
    if (context.program == Program::Driver && options.script.empty())
        throw BadValue{"SCRIPT: expected a file name, or - for standard input"};
    return options;
}

/// CLI11 may spread a message over lines; the caller promises one.
std::string OneLine(std::string text) {
    // "a\nb\n" becomes "a b": breaks turn into spaces, and those at the end are dropped.
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (text.ends_with(' ')) text.pop_back();
    return text;
}

}  // namespace

Environment SystemEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        // Copied into a string, because a later change to the environment may invalidate getenv's
        // pointer. A variable set to nothing gives an empty string, not nullopt.
        return value;
    };
}

std::filesystem::path DefaultDataDir(const Environment& environment) {
    // A relative XDG path is to be ignored, so that the folder does not depend on where the game was started.
    const std::optional<std::string> xdg = environment("XDG_DATA_HOME");
    // An empty value is not absolute either, so it falls through to HOME. With /data the result is
    // /data/wavebreak.
    if (xdg && std::filesystem::path(*xdg).is_absolute()) return std::filesystem::path(*xdg) / "wavebreak";
    const std::optional<std::string> home = environment("HOME");
    if (home && !home->empty()) return std::filesystem::path(*home) / ".local/share/wavebreak";
    return {};
}

ParseResult ParseOptions(int argc, const char* const* argv, const ParseContext& context) {
    const std::string name = context.program == Program::Driver ? "wavebreak-drive" : "wavebreak";
    CLI::App app(context.program == Program::Driver
                     ? "Runs Wavebreak without a display at 60 fixed steps a second, following a script."
                     : "Wavebreak, a third-person wave shooter.",
                 name);
    // The options write through references into this object, so it must outlive the parse.
    Typed typed;
    Describe(app, typed, context.program);
    try {
        app.parse(argc, argv);
        return {.options = Check(app, typed, context)};
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come first for help to leave
        // with 0.
        return {.message = app.help(), .status = 0};
    } catch (const CLI::ParseError& error) {
        return {.message = OneLine(name + ": " + error.what()), .status = ParseResult::kUsageStatus};
    } catch (const BadValue& bad) {
        // BadValue is not derived from std::exception, so this handler alone turns it into a
        // result.
        return {.message = name + ": " + bad.line, .status = ParseResult::kUsageStatus};
    }
}

}  // namespace Wavebreak
