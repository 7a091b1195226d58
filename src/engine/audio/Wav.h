#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine::Wav {

/// A clip from the bytes of a RIFF WAVE file: PCM of 8, 16, 24 or 32 bits or 32-bit float, one or two channels.
/// Null when the data is not such a file, with the reason in `error` when given.
std::shared_ptr<AudioClip> Parse(std::span<const uint8_t> bytes, std::string name, std::string* error = nullptr);
/// As `Parse`, from a file; the clip is named after the file's stem.
std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string* error = nullptr);

/// The clip as a 16-bit PCM WAVE file.
std::vector<uint8_t> Encode(const AudioClip& clip);
/// False when the file cannot be written.
bool Save(const AudioClip& clip, const std::filesystem::path& path);

}  // namespace Engine::Wav
