#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Wavebreak::Backend {

/// 256 bits from the system's secure generator, as 64 lower-case hexadecimal digits.
std::string RandomSecret();

/// SHA-256 of `text` in lower-case hexadecimal.
std::string Digest(std::string_view text);

/// Compares in a time that does not depend on where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

/// Whether `text` has the form RandomSecret gives.
bool IsWellFormedSecret(std::string_view text);

/// The token kept in `file`, which only its owner can read. A missing or damaged file gets a new token.
/// Throws std::runtime_error when it cannot be written.
std::string LoadOrCreateToken(const std::filesystem::path& file);

/// Creates `file` if need be and makes it private to its owner. Throws std::runtime_error on failure.
void TouchPrivateFile(const std::filesystem::path& file);

}  // namespace Wavebreak::Backend
