#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "content/props/Props.h"
#include "content/scenes/Range.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Object.h"
#include "kit/weapons/Surface.h"

namespace Wavebreak {

using namespace Engine;
using Halvorn::Brask::Scripts::Surface;
using Halvorn::Brask::Scripts::SurfaceParameters;

namespace {

/// How a kind of ground sounds underfoot: a noise burst, duller or brighter.
struct StepSound {
    const char* name;
    float cutoff;  ///< Hz of the low pass; lower is softer.
    float length;  ///< Seconds.
};

constexpr std::array kKinds{
    StepSound{"Grass", 900, 0.09f},
    StepSound{"Stone", 3400, 0.05f},
    StepSound{"Wood", 1800, 0.07f},
};
constexpr int kVariants = 3;
constexpr float kStepPeak = 0.7f;

ClipRef StepClip(const StepSound& kind, int variant) {
    using namespace Synth;
    Tone tone{.wave = Wave::Noise,
              .frequency = 1000,
              .duration = kind.length,
              .envelope = {.attack = 0.002f, .decay = kind.length, .sustain = 0, .release = 0.02f},
              .volume = 1,
              .seed = static_cast<uint32_t>(variant + 7)};
    Buffer samples = Render(tone);
    LowPass(samples, kind.cutoff);
    Normalize(samples, kStepPeak);
    return MakeClip(std::string(kind.name) + "Step" + std::to_string(variant), samples);
}

std::shared_ptr<const SurfaceParameters> MaterialOf(int kind) {
    static std::array<std::shared_ptr<const SurfaceParameters>, kKinds.size()> made{};
    auto& entry = made[static_cast<size_t>(kind)];
    if (entry) return entry;
    auto material = std::make_shared<SurfaceParameters>();
    // One footstep set each for the hero's footstep tag 0 and the enemies' footstep set 0: the same ground sounds
    // alike under both.
    SurfaceParameters::FootstepsSounds set;
    for (int variant = 0; variant < kVariants; ++variant)
        set.FootstepsAudios.push_back(StepClip(kKinds[static_cast<size_t>(kind)], variant));
    material->CharacterFootstepsSounds->push_back(set);
    material->EnemyFootstepsSounds->push_back(std::move(set));
    material->ShellDropSounds = ShellDropSounds();
    entry = std::move(material);
    return entry;
}

}  // namespace

void AddRangeSurface(Object& prop, int kind) {
    prop.Add<Surface>(MaterialOf(std::clamp(kind, 0, static_cast<int>(kKinds.size()) - 1)));
}

}  // namespace Wavebreak
