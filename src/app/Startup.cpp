/*
 * Holds the steps around a run: reporting a parse that ended it, opening storage, and choosing a
 * seed.
 */
#include "app/Startup.h"

#include <iostream>
#include <random>

#include "app/DataFolder.h"
#include "engine/core/Prefs.h"

namespace Wavebreak {

int Leave(const ParseResult& parsed) {
    (parsed.status == 0 ? std::cout : std::cerr) << parsed.message << (parsed.message.ends_with('\n') ? "" : "\n");
    return parsed.status;
}

std::string OpenStorage(const Options& options) {
    std::string error = PrepareDataFolder(options.dataDir);
    // The general message is used only when Open fails without giving its own.
    if (error.empty() && !Engine::Prefs::Open(options.dataDir, error) && error.empty())
        error = "cannot open the preferences in " + options.dataDir.string();
    return error;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    return (std::uint64_t{device()} << 32) | device();
}

}  // namespace Wavebreak
