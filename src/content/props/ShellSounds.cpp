// The clink of a spent case landing: two bright partials that ring out fast, and a tick of noise for the hit.
#include <array>
#include <string>

#include "content/props/Props.h"
#include "engine/audio/Synth.h"

namespace Wavebreak {

using namespace Engine;

namespace {

struct Clink {
    float pitch;  ///< Hz of the lower partial; the upper rings at kPartialRatio times it.
    float ring;   ///< Seconds.
};

constexpr std::array kClinks{Clink{3100, 0.16f}, Clink{3650, 0.12f}, Clink{2750, 0.2f}};
constexpr float kPartialRatio = 2.76f;
constexpr float kUpperGain = 0.45f, kTickGain = 0.5f, kTickLength = 0.008f, kTickCutoff = 6000;
constexpr float kPeak = 0.5f;

ClipRef ClinkClip(const Clink& clink, int index) {
    using namespace Synth;
    const Envelope ring{.attack = 0.001f, .decay = clink.ring, .sustain = 0, .release = 0.02f};
    Buffer samples =
        Render(Tone{.wave = Wave::Sine, .frequency = clink.pitch, .duration = clink.ring, .envelope = ring});
    const Buffer upper = Render(Tone{
        .wave = Wave::Sine, .frequency = clink.pitch * kPartialRatio, .duration = clink.ring * 0.6f, .envelope = ring});
    Mix(samples, upper, kUpperGain);
    Buffer tick = Render(Tone{.wave = Wave::Noise,
                              .frequency = 8000,
                              .duration = kTickLength,
                              .envelope = {.attack = 0.0005f, .decay = kTickLength, .sustain = 0, .release = 0.002f},
                              .seed = static_cast<uint32_t>(index + 3)});
    HighPass(tick, kTickCutoff);
    Mix(samples, tick, kTickGain);
    Normalize(samples, kPeak);
    return MakeClip("ShellDrop" + std::to_string(index), samples);
}

}  // namespace

std::shared_ptr<std::vector<ClipRef>> ShellDropSounds() {
    static const std::shared_ptr<std::vector<ClipRef>> clips = [] {
        auto made = std::make_shared<std::vector<ClipRef>>();
        for (size_t i = 0; i < kClinks.size(); ++i) made->push_back(ClinkClip(kClinks[i], static_cast<int>(i)));
        return made;
    }();
    return clips;
}

}  // namespace Wavebreak
