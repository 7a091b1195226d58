#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The persistent key-value store: ints, floats and strings, one type per key. Changes are written at the end of the
/// frame in which they were made (and by `Save`) to a temporary file that is synced and renamed over the old one,
/// readable by the owner only. A damaged file is set aside, the last good copy is used, and the log says so.
namespace Prefs {

/// Opens (or creates) the store in that folder, in the file "prefs.json" beside its last good copy "prefs.json.bak".
/// Fails with a message when the folder cannot be written. Before `Open` the store lives in memory only.
bool Open(const std::filesystem::path& folder, std::string& error);
void Close();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// A key of another type reads as the default.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Writes now when anything changed. False when the disk refused; the last good file is then still in place.
bool Save();

}  // namespace Prefs
}  // namespace Engine
