/*
 * Runs a script against a game with no display. Options are parsed first, then the script and
 * storage are opened, so a bad path ends the run before a game is built. The runner then drives
 * the game through a target, and its result becomes the exit status.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "content/Scenes.h"
#include "driver/RuntimeTarget.h"
#include "driver/ScriptRunner.h"

namespace {

/// Without --seed the driver repeats itself, run after run.
constexpr std::uint64_t kDriverSeed = 1;

}  // namespace

int main(int argc, char** argv) {
    using namespace Wavebreak;
    const ParseResult parsed = ParseOptions(argc, argv, {.program = Program::Driver, .sceneExists = SceneExists});
    if (!parsed.options) return Leave(parsed);
    const Options& options = *parsed.options;

    // A script named "-" means standard input, so file stays unopened and the read check below is
    // skipped.
    const bool fromStandardInput = options.script == "-";
    std::ifstream file;
    if (!fromStandardInput) file.open(options.script);
    if (!fromStandardInput && !file) {
        std::cerr << "wavebreak-drive: cannot read the script " << options.script << ": " << std::strerror(errno)
                  << '\n';
        return ParseResult::kUsageStatus;
    }
    if (const std::string error = OpenStorage(options); !error.empty()) {
        std::cerr << "wavebreak-drive: " << error << '\n';
        return ParseResult::kUsageStatus;
    }
    // The driver never needs a display: it draws off screen, and only for screenshots.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    // With --seed 7 the game gets 7; without the option it gets kDriverSeed, 1. A null result
    // leaves the reason in error.
    std::unique_ptr<Game> game = Game::Start(options,
                                             {.seed = options.seed.value_or(kDriverSeed),
                                              .drawn = !options.noRender,
                                              .drawEveryFrame = false,
                                              .size = {options.size.width, options.size.height},
                                              .vsync = false},
                                             error);
    if (!game) {
        std::cerr << "wavebreak-drive: " << error << '\n';
        return 1;
    }
    int status = 0;
    {
        // The target is built from the game's host, so this block ends the runner, then the
        // target, before the reset below destroys the game.
        Drive::RuntimeTarget target(game->GetHost(), options);
        Drive::ScriptRunner runner(target, std::cout);
        // A file is checked whole before it runs; standard input runs line by line as it comes.
        status = runner.RunScript(fromStandardInput ? std::cin : file, !fromStandardInput, std::cerr);
    }
    game.reset();
    return status;
}
