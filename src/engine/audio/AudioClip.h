#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A sound held in memory: 16-bit PCM, mono or stereo (interleaved), at a sample rate. Made by the synthesiser or
/// read from a WAV file, and shared by whoever plays it. Float samples are clamped to [-1, 1] and rounded to the
/// nearest step, halves to even.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    AudioClip(std::string name, int channels, int sampleRate, std::span<const float> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Samples per channel.
    size_t FrameCount() const { return samples.size() / static_cast<size_t>(channels); }
    /// Seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }
    std::span<const int16_t> Samples() const { return samples; }
    /// Sample `frame` of `channel` as a float in [-1, 1].
    float SampleAt(size_t frame, int channel = 0) const;

    /// The sound device's copy, made on first play; 0 when there is none. Owned by the clip.
    uint32_t DeviceBuffer() const;

private:
    std::string name;
    int channels;
    int sampleRate;
    std::vector<int16_t> samples;
    mutable uint32_t deviceBuffer = 0;
};

using ClipRef = std::shared_ptr<const AudioClip>;

/// The nearest 16-bit step of a float sample, clamped.
int16_t ToPcm16(float sample);

}  // namespace Engine
