#include <array>
#include <string>

#include "content/sound/Sounds.h"
#include "engine/audio/Synth.h"
#include "services/sound/WeaponSoundManager.h"

namespace Wavebreak::Sounds {
namespace {

using namespace Engine::Synth;

/// What makes one gun sound like itself: the crack of the powder, the thump of the body and the room it rings in.
struct GunVoice {
    float crackHz;  ///< Brightness of the report's noise.
    float crackSeconds;
    float thumpHz;  ///< Start of the low drop that gives the shot its weight.
    float thumpSeconds;
    float thumpLevel;
    float tail;  ///< Echo feedback; a sniper rings, an Uzi barely does.
    float echoSeconds;
    float reloadSeconds;  ///< Length of the reload clip before the weapon's pitch fits it to the reload time.
};

// Rows in the order of `GunKind`.
constexpr std::array<GunVoice, 7> kVoices{{
    {5200, 0.10f, 180, 0.09f, 0.6f, 0.18f, 0.07f, 1.0f},  // Pistol
    {6500, 0.05f, 220, 0.05f, 0.4f, 0.10f, 0.05f, 1.1f},  // Uzi
    {3800, 0.13f, 120, 0.14f, 0.9f, 0.25f, 0.09f, 1.4f},  // AK74
    {2400, 0.22f, 85, 0.26f, 1.0f, 0.30f, 0.11f, 1.6f},   // Shotgun
    {4600, 0.11f, 140, 0.12f, 0.8f, 0.22f, 0.08f, 1.3f},  // M4
    {3000, 0.18f, 95, 0.22f, 1.0f, 0.45f, 0.16f, 1.8f},   // SniperRifle
    {3400, 0.12f, 105, 0.15f, 1.0f, 0.22f, 0.08f, 2.0f},  // MachineGun
}};
constexpr int kShotVariants = 3;

Buffer Noise(float hz, float seconds, float volume, uint32_t seed) {
    return Render({.wave = Wave::Noise,
                   .frequency = hz,
                   .duration = seconds,
                   .envelope = {.attack = 0.0008f, .decay = seconds, .sustain = 0, .release = seconds * 0.5f},
                   .volume = volume,
                   .seed = seed});
}

SoundClip Shot(const GunVoice& voice, int gun, int variant) {
    const uint32_t seed = static_cast<uint32_t>(gun * 16 + variant + 1);
    const float shade = 1 + 0.06f * static_cast<float>(variant - 1);  // each variant a little higher or lower
    Buffer samples = Noise(22000, voice.crackSeconds, 1, seed);
    ResonantLowPass(samples, voice.crackHz * shade, 0.2f);
    Mix(samples, Render({.wave = Wave::Sine,
                         .frequency = voice.thumpHz * shade,
                         .endFrequency = voice.thumpHz * 0.35f,
                         .duration = voice.thumpSeconds,
                         .envelope = {.attack = 0.001f, .decay = voice.thumpSeconds, .sustain = 0.1f, .release = 0.05f},
                         .volume = voice.thumpLevel}));
    Mix(samples, MetalClick(1800 * shade, seed + 7), 0.4f);
    Buffer room = samples;
    LowPass(room, 1600);
    Echo(room, voice.echoSeconds, voice.tail, 3);
    Mix(samples, room, 0.5f);
    Normalize(samples, 0.85f);
    return MakeClip("Shot" + std::to_string(gun) + "_" + std::to_string(variant), samples);
}

/// Magazine out, magazine in, then the bolt or slide: three clicks spread over the clip.
SoundClip Reload(const GunVoice& voice, int gun) {
    Buffer samples;
    const std::array<std::pair<float, float>, 4> steps{
        {{0.08f, 900}, {0.45f, 1300}, {0.72f, 1100}, {0.88f, 1600}}};  // share of the clip, pitch
    uint32_t seed = static_cast<uint32_t>(100 + gun);
    for (const auto& [share, hz] : steps)
        Mix(samples, MetalClick(hz, seed++), 0.9f, static_cast<size_t>(share * voice.reloadSeconds * kSampleRate));
    Buffer rattle = Noise(3000, 0.18f, 0.15f, seed);
    LowPass(rattle, 2500);
    Mix(samples, rattle, 1, static_cast<size_t>(0.2f * voice.reloadSeconds * kSampleRate));
    samples.resize(static_cast<size_t>(voice.reloadSeconds * kSampleRate), 0.0f);
    Normalize(samples, 0.6f);
    return MakeClip("Reload" + std::to_string(gun), samples);
}

SoundClip Empty(int gun) {
    Buffer samples = MetalClick(2400, static_cast<uint32_t>(200 + gun));
    Normalize(samples, 0.5f);
    return MakeClip("Empty" + std::to_string(gun), samples);
}

SoundClip Pickup(int gun) {
    Buffer samples = MetalClick(1000, static_cast<uint32_t>(300 + gun));
    Mix(samples, MetalClick(1500, static_cast<uint32_t>(310 + gun)), 0.8f, static_cast<size_t>(0.09f * kSampleRate));
    Normalize(samples, 0.55f);
    return MakeClip("Pickup" + std::to_string(gun), samples);
}

/// One gun's clips, made once.
struct GunClips {
    std::vector<SoundClip> shots;
    SoundClip reload, empty, pickup;
};

const GunClips& ClipsOf(int gun) {
    static const std::array<GunClips, kVoices.size()> clips = [] {
        std::array<GunClips, kVoices.size()> all;
        for (int g = 0; g < static_cast<int>(kVoices.size()); ++g) {
            for (int v = 0; v < kShotVariants; ++v) all[g].shots.push_back(Shot(kVoices[g], g, v));
            all[g].reload = Reload(kVoices[g], g);
            all[g].empty = Empty(g);
            all[g].pickup = Pickup(g);
        }
        return all;
    }();
    return clips[static_cast<size_t>(gun)];
}

}  // namespace

/// A small metal click at `hz`, as a catch or a slide.
Buffer MetalClick(float hz, uint32_t seed) {
    Buffer samples = Noise(9000, 0.012f, 0.8f, seed);
    HighPass(samples, 1500);
    Mix(samples, Render({.wave = Wave::Square,
                         .frequency = hz,
                         .endFrequency = hz * 0.8f,
                         .duration = 0.015f,
                         .envelope = {.attack = 0.0005f, .decay = 0.015f, .sustain = 0, .release = 0.01f},
                         .volume = 0.35f,
                         .duty = 0.3f}));
    return samples;
}

bool FillWeaponSounds(WeaponSoundManager& manager, int gun) {
    if (gun < 0 || gun >= static_cast<int>(kVoices.size())) return false;
    const GunClips& clips = ClipsOf(gun);
    manager._shootSounds = clips.shots;
    manager._reloadSound = clips.reload;
    manager._emptySound = clips.empty;
    manager._pickupSound = clips.pickup;
    return true;
}

SoundClip GunShot(int gun) {
    if (gun < 0 || gun >= static_cast<int>(kVoices.size())) return nullptr;
    return ClipsOf(gun).shots.front();
}

}  // namespace Wavebreak::Sounds
