#pragma once

#include <filesystem>
#include <string>

namespace Wavebreak {

/// Makes the data folder, and any missing parent, readable by its owner only, and proves that it can be written by
/// creating and removing a file in it. Returns an empty string on success, else one line saying what failed.
std::string PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace Wavebreak
