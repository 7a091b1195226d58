/*
 * Builds clips from 16-bit or float samples and ties each to a device buffer made on demand and
 * given back on destruction. Both constructors throw unless the channel count, rate and whole
 * frames hold, which the divisions by channel count and rate rely on.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {

constexpr float kPcmFullScale = 32767.0f;

void Check(int channels, int sampleRate, size_t sampleCount) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a clip has one or two channels");
    if (sampleRate <= 0) throw std::invalid_argument("a clip needs a positive sample rate");
    if (sampleCount % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("a stereo clip needs whole frames");
}

}  // namespace

int16_t ToPcm16(float sample) {
    // NaN is replaced first, because clamping would let it through and converting it to an integer
    // is undefined. 0.5 scales to 16383.5, which rounds to 16384.
    const float clamped = std::clamp(std::isnan(sample) ? 0.0f : sample, -1.0f, 1.0f);
    return static_cast<int16_t>(std::nearbyint(clamped * kPcmFullScale));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name(std::move(name)), channels(channels), sampleRate(sampleRate), samples(std::move(samples)) {
    // The parameter has been moved from by now, so the check must read the member.
    Check(channels, sampleRate, this->samples.size());
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::span<const float> floats)
    : name(std::move(name)), channels(channels), sampleRate(sampleRate) {
    Check(channels, sampleRate, floats.size());
    samples.resize(floats.size());
    std::transform(floats.begin(), floats.end(), samples.begin(), ToPcm16);
}

AudioClip::~AudioClip() {
    if (deviceBuffer) AudioDevice::ReleaseBuffer(deviceBuffer);
}

float AudioClip::SampleAt(size_t frame, int channel) const {
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)] / kPcmFullScale;
}

uint32_t AudioClip::DeviceBuffer() const {
    // A failed attempt leaves 0, so the next call tries again.
    if (!deviceBuffer) deviceBuffer = AudioDevice::MakeBuffer(*this);
    return deviceBuffer;
}

}  // namespace Engine
