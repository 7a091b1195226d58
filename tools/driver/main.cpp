#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/Options.h"
#include "app/Startup.h"
#include "driver/RuntimeTarget.h"
#include "driver/ScriptRunner.h"
#include "engine/core/Prefs.h"
#include "engine/net/WebSystem.h"
#include "engine/scene/Runtime.h"

namespace {

/// Without --seed the driver repeats itself, run after run.
constexpr std::uint64_t kDriverSeed = 1;

}  // namespace

int main(int argc, char** argv) {
    using namespace Wavebreak;
    const ParseResult parsed = ParseOptions(argc, argv, {.program = Program::Driver});
    if (!parsed.options) return Leave(parsed);
    const Options& options = *parsed.options;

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
    int status = 0;
    {
        Engine::Runtime runtime({.seed = options.seed.value_or(kDriverSeed)});
        const Engine::WebSystem web;
        Drive::RuntimeTarget target(runtime, options);
        Drive::ScriptRunner runner(target, std::cout);
        // A file is checked whole before it runs; standard input runs line by line as it comes.
        status = runner.RunScript(fromStandardInput ? std::cin : file, !fromStandardInput, std::cerr);
    }
    Engine::Prefs::Save();
    Engine::Prefs::Close();
    return status;
}
