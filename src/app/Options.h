#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"

namespace Wavebreak {

/// The two programs that share the command line below.
enum class Program { Game, Driver };

struct ScreenSize {
    int width = 1280;
    int height = 720;

    bool operator==(const ScreenSize&) const = default;
};

/// What one run was asked for on its command line and in its environment, with every value checked.
struct Options {
    std::filesystem::path dataDir;  ///< Preferences and the embedded backend's files; the XDG data folder by default.
    std::string backendOrigin;      ///< Scheme, host and port, without a trailing slash. Empty: the embedded one.
    std::string apiToken;           ///< Set exactly when `backendOrigin` is; from WAVEBREAK_API_TOKEN.
    Platform platform = Platform::Desktop;
    ScreenSize size{};
    std::optional<std::uint64_t> seed;  ///< Unset: the program picks one.
    std::string scene;                  ///< Empty: the menu.

    bool noRender = false;  ///< Driver only: draws for nothing but screenshots.
    std::string script;     ///< Driver only: a file, or "-" for standard input.

    bool UsesEmbeddedBackend() const { return backendOrigin.empty(); }
};

/// Reads a variable of the environment; unset reads as nullopt.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
Environment SystemEnvironment();

struct ParseContext {
    Program program = Program::Game;
    Environment environment = SystemEnvironment();
    std::function<bool(std::string_view)> sceneExists{};  ///< Empty: any name is taken.
};

/// Either options to run with, or a message and the status to leave with: the help page with 0, or one line naming
/// the bad option or setting with kUsageStatus.
struct ParseResult {
    static constexpr int kUsageStatus = 2;

    std::optional<Options> options;
    std::string message{};
    int status = 0;
};

ParseResult ParseOptions(int argc, const char* const* argv, const ParseContext& context = {});

/// Where the data folder is when no option names one: $XDG_DATA_HOME/wavebreak, else ~/.local/share/wavebreak.
/// Empty when the environment gives neither.
std::filesystem::path DefaultDataDir(const Environment& environment);

}  // namespace Wavebreak
