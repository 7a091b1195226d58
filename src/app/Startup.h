#pragma once

#include <cstdint>
#include <string>

#include "app/Options.h"

namespace Wavebreak {

/// Prints the message of a parse that ends the program (help on standard output, the error line on standard
/// error) and returns the status to leave with.
int Leave(const ParseResult& parsed);

/// Prepares the data folder and opens the preferences in it. Empty on success, else the one line to print.
std::string OpenStorage(const Options& options);

/// A seed that differs from run to run, for a game started without --seed.
std::uint64_t FreshSeed();

}  // namespace Wavebreak
