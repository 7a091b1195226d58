#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::PrefsFile {

/// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes `text` to `file` so that a crash leaves either the old or the new content: a temporary file readable by
/// the owner only, synced, then renamed over. The previous content, if any, becomes `backup` first. Empty on success,
/// otherwise why it failed.
std::string WriteAtomically(const std::filesystem::path& file, const std::filesystem::path& backup,
                            const std::string& text);
/// Empty when a file can be made in `folder` (creating the folder if need be), otherwise why not.
std::string CheckWritable(const std::filesystem::path& folder);
/// Renames a damaged file aside under a name with the current date and time; returns the new name.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace Engine::PrefsFile
