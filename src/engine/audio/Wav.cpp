/*
 * Turns RIFF WAVE bytes into clips and clips back into 16-bit PCM bytes. Reading walks the chunks
 * in file order, remembers the format, checks it when the data chunk arrives and only then
 * converts the samples; every refusal goes through one helper that fills the optional error and
 * gives null. Writing builds the whole file in memory, header first, and then saves it in one go.
 * Numbers are put together and taken apart byte by byte, low byte first, so the byte order of the
 * machine does not matter.
 */
#include "engine/audio/Wav.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace Engine::Wav {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatSize = 16;

struct Format {
    uint16_t code = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bits = 0;
};

uint32_t Read32(const uint8_t* at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}
uint16_t Read16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}
// Compares exactly four bytes, so the caller must have checked that four are there.
bool Tag(const uint8_t* at, std::string_view tag) {
    return std::memcmp(at, tag.data(), 4) == 0;
}

std::shared_ptr<AudioClip> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
}

// Gives a sample as a float, with integer formats scaled to run from -1 to just below 1. The
// format must have passed `Supported`, and for 24 bits the byte before `at` must be readable.
float Decode(const uint8_t* at, const Format& format) {
    switch (format.bits) {
        // Samples of 8 bits are unsigned with silence at 128: 0 gives -1 and 255 gives about
        // 0.992.
        case 8: return (at[0] - 128) / 128.0f;
        case 16: return static_cast<int16_t>(Read16(at)) / 32768.0f;
        // The mask clears the borrowed byte, leaving the sample in the upper three with its sign
        // in the top bit. Bytes 00 00 80 become 0x80000000, which is -1.
        case 24: return static_cast<int32_t>(Read32(at - 1) & 0xFFFFFF00u) / 2147483648.0f;
        default: break;
    }
    // Both remaining formats are 32 bits wide, so the code has to tell float from integer.
    if (format.code == kFormatFloat) {
        const uint32_t bits = Read32(at);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    return static_cast<int32_t>(Read32(at)) / 2147483648.0f;
}

std::shared_ptr<AudioClip> MakeClip(std::span<const uint8_t> data, const Format& format, std::string name) {
    const size_t width = format.bits / 8u;
    // Rounds down to whole frames, so that the channels stay paired: 10 bytes of 16-bit stereo
    // give 10 / 2 / 2 * 2 = 4 samples. Both divisors are nonzero only because `Supported` ran
    // first.
    const size_t count = data.size() / width / format.channels * format.channels;
    // 16-bit samples are handed over as they are; the other formats go through float.
    if (format.code == kFormatPcm && format.bits == 16) {
        std::vector<int16_t> samples(count);
        for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(Read16(&data[i * 2]));
        return std::make_shared<AudioClip>(std::move(name), format.channels, format.sampleRate, std::move(samples));
    }
    std::vector<float> samples(count);
    // A 24-bit sample is read as the top three bytes of a 32-bit word, so it needs one byte before it.
    std::vector<uint8_t> padded(data.size() + 1);
    std::memcpy(padded.data() + 1, data.data(), data.size());
    for (size_t i = 0; i < count; ++i) samples[i] = Decode(&padded[1 + i * width], format);
    return std::make_shared<AudioClip>(std::move(name), format.channels, format.sampleRate,
                                       std::span<const float>(samples));
}

bool Supported(const Format& format) {
    if (format.channels != 1 && format.channels != 2) return false;
    if (format.sampleRate == 0) return false;
    if (format.code == kFormatFloat) return format.bits == 32;
    return format.code == kFormatPcm &&
           (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::shared_ptr<AudioClip> Parse(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    if (bytes.size() < 12 || !Tag(&bytes[0], "RIFF") || !Tag(&bytes[8], "WAVE"))
        return Fail(error, "not a RIFF WAVE file");
    Format format;
    bool haveFormat = false;
    // Each turn needs a whole chunk header, which also keeps `body` within the bytes and the
    // subtraction below from wrapping.
    for (size_t at = 12; at + kChunkHeader <= bytes.size();) {
        const uint32_t size = Read32(&bytes[at + 4]);
        const size_t body = at + kChunkHeader;
        // Compared with what is left rather than by adding to `body`, so a huge size cannot
        // overflow the sum.
        if (size > bytes.size() - body) return Fail(error, "a chunk runs past the end of the file");
        if (Tag(&bytes[at], "fmt ")) {
            if (size < kFormatSize) return Fail(error, "the format chunk is too short");
            format = {Read16(&bytes[body]), Read16(&bytes[body + 2]), Read32(&bytes[body + 4]),
                      Read16(&bytes[body + 14])};
            // An extensible header names the real format in the first two bytes of its sub-format.
            if (format.code == kFormatExtensible && size >= 26) format.code = Read16(&bytes[body + 24]);
            haveFormat = true;
        } else if (Tag(&bytes[at], "data")) {
            // The samples cannot be decoded without a format, so a format chunk must have come
            // earlier.
            if (!haveFormat) return Fail(error, "the data comes before the format");
            if (!Supported(format)) return Fail(error, "an unsupported sample format");
            return MakeClip(bytes.subspan(body, size), format, std::move(name));
        }
        // The size field leaves the padding out: a chunk of 5 bytes is followed by one more, so
        // the next begins 6 after `body`. Chunks with other tags are skipped here.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return Fail(error, "no sample data");
}

std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, "cannot open " + path.string());
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Parse(bytes, path.stem().string(), error);
}

std::vector<uint8_t> Encode(const AudioClip& clip) {
    const auto channels = static_cast<uint16_t>(clip.Channels());
    const auto rate = static_cast<uint32_t>(clip.SampleRate());
    const auto dataSize = static_cast<uint32_t>(clip.Samples().size_bytes());
    std::vector<uint8_t> out;
    // The header is 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the data
    // chunk's header.
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // Counts all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, kFormatSize);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);  // bytes a second
    // Bytes in one frame: 2 for mono, 4 for stereo.
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (int16_t sample : clip.Samples()) Put16(out, static_cast<uint16_t>(sample));
    return out;
}

bool Save(const AudioClip& clip, const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = Encode(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace Engine::Wav
