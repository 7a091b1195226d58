/*
 * Paints the effect pictures in code and shares them as textures. On a cache miss `Get` calls
 * `Make`, which picks the kind's shader function and has `Paint` run it once per pixel centre. The
 * shaders work in coordinates from -1 to 1, so a shape keeps its proportions at any size. The
 * ragged ones draw on lattice noise with fixed seeds, so no state passes from pixel to pixel.
 */
#include "engine/render/effects/EffectTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/math/Math.h"

namespace Engine::EffectTextures {

namespace {

constexpr int kSmallestSize = 4;

/// A value in [0, 1) for a lattice point: integer hashing, so the pictures need no generator state.
float Hash(int x, int y, uint32_t seed) {
    // The casts let negative lattice coordinates wrap, and unsigned multiplication may overflow
    // without undefined behaviour.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly; the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

/// Smooth value noise over a lattice of cells one unit wide.
float ValueNoise(float x, float y, uint32_t seed) {
    // Floor, not a bare cast: -0.3 belongs to cell -1 with fraction 0.7, while truncation would
    // give cell 0 and a negative fraction.
    int cellX = static_cast<int>(std::floor(x));
    int cellY = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(cellX));
    float fy = Smooth(y - static_cast<float>(cellY));
    float bottom = LerpUnclamped(Hash(cellX, cellY, seed), Hash(cellX + 1, cellY, seed), fx);
    float top = LerpUnclamped(Hash(cellX, cellY + 1, seed), Hash(cellX + 1, cellY + 1, seed), fx);
    return LerpUnclamped(bottom, top, fy);
}

/// Three octaves, in [0, 1).
float Fractal(float x, float y, uint32_t seed) {
    // Each octave doubles the frequency and halves the weight. The weights add up to 1, which
    // keeps the sum in the range of a single octave.
    return ValueNoise(x, y, seed) * 0.5714f + ValueNoise(x * 2, y * 2, seed + 1) * 0.2857f +
           ValueNoise(x * 4, y * 4, seed + 2) * 0.1429f;
}

/// Where a pixel's centre lies, from -1 to 1 across the picture.
using Shader = std::function<Color(float x, float y)>;

Pixels Paint(int size, const Shader& shader) {
    size = std::max(size, kSmallestSize);
    Pixels pixels = Pixels::Filled(size, size, kClear);
    // With size 4 the scale is 0.5 and the pixel centres fall at -0.75, -0.25, 0.25 and 0.75,
    // symmetric about the middle.
    float scale = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.Set(x, y,
                       shader((static_cast<float>(x) + 0.5f) * scale - 1, (static_cast<float>(y) + 0.5f) * scale - 1));
    return pixels;
}

float Radius(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Color SoftRound(float x, float y) {
    float falloff = Clamp01(1 - Radius(x, y));
    return kWhite.WithAlpha(falloff * falloff * (3 - 2 * falloff));
}

Color SmokePuff(float x, float y) {
    constexpr float kLumps = 3;
    // Noise stretches the radius by 0.8 to 1.25, so the puff fades to nothing somewhere between
    // 1.25 and 0.8 from the centre, depending on the place.
    float edge = Clamp01(1 - Radius(x, y) * (0.8f + 0.45f * Fractal(x * kLumps, y * kLumps, 11)));
    float shade = 0.75f + 0.25f * Fractal(x * kLumps + 7, y * kLumps + 3, 12);
    return Color{shade, shade, shade, Smooth(edge) * 0.85f};
}

/// Long along y, thin across x: a spark drawn stretched along its velocity.
Color SparkStreak(float x, float y) {
    constexpr float kWidth = 0.18f;
    float across = Clamp01(1 - std::fabs(x) / kWidth);
    float along = Clamp01(1 - std::fabs(y));
    float core = across * across * along;
    // The gain of 1.5 with the clamp gives a solid core: on the centre line alpha stays 1 until
    // |y| passes 1/3, then falls to 0 at the end.
    return Color{1, 1, 1, Clamp01(core * 1.5f)};
}

/// A dark hole with a torn, lighter rim.
Color BulletHole(float x, float y) {
    constexpr float kHole = 0.28f;
    constexpr float kRim = 0.62f;
    float angle = std::atan2(y, x);
    // Samples the noise around a circle instead of by the angle itself, so the rim closes without
    // a seam where atan2 jumps from pi to -pi. The result lies between about 0.5 and 0.74, beyond
    // `kHole`, so the division below never meets zero.
    float ragged = kRim * (0.8f + 0.4f * Fractal(std::cos(angle) * 2 + 4, std::sin(angle) * 2 + 4, 21));
    float r = Radius(x, y);
    if (r < kHole) return Color{0.04f, 0.04f, 0.04f, 1};
    float rim = Clamp01((ragged - r) / (ragged - kHole));
    return Color{0.18f, 0.17f, 0.16f, Smooth(rim) * 0.9f};
}

/// A splat: a lumpy centre with droplets around it.
Color BloodSplat(float x, float y) {
    constexpr float kLumps = 2.5f;
    float r = Radius(x, y);
    // The splat's edge wanders between radius 0.55 and 0.85; the factor 6 makes it fully opaque
    // about 0.17 inside that edge.
    float body = Clamp01((0.55f + 0.3f * Fractal(x * kLumps, y * kLumps, 31) - r) * 6);
    // Only noise peaks become droplets, fully on or off, and the radius limit keeps them out of
    // the corners.
    float drops = Fractal(x * 9, y * 9, 32) > 0.72f && r < 0.95f ? 1.0f : 0.0f;
    float cover = std::max(body, drops);
    float shade = 0.55f + 0.25f * Fractal(x * 6, y * 6, 33);
    return Color{shade, 0.03f, 0.03f, cover * 0.95f};
}

/// Soot fading out to a broken edge.
Color Scorch(float x, float y) {
    float r = Radius(x, y) * (0.85f + 0.35f * Fractal(x * 3, y * 3, 41));
    float cover = Clamp01(1 - r);
    float shade = 0.05f + 0.1f * Fractal(x * 8, y * 8, 42);
    return Color{shade, shade * 0.9f, shade * 0.8f, Smooth(cover) * 0.9f};
}

Shader ShaderOf(Kind kind) {
    switch (kind) {
        case Kind::SoftRound: return SoftRound;
        case Kind::SmokePuff: return SmokePuff;
        case Kind::SparkStreak: return SparkStreak;
        case Kind::BulletHole: return BulletHole;
        case Kind::BloodSplat: return BloodSplat;
        case Kind::Scorch: return Scorch;
    }
    // Reached only by a value that is none of the enumerators.
    return SoftRound;
}

}  // namespace

Pixels Make(Kind kind, int size) {
    return Paint(size, ShaderOf(kind));
}

std::shared_ptr<Texture> Get(Kind kind) {
    static std::array<std::weak_ptr<Texture>, kKindCount> cache;
    std::weak_ptr<Texture>& slot = cache[static_cast<size_t>(kind)];
    if (auto held = slot.lock()) return held;
    auto made = Texture::FromPixels(Make(kind), Texture::Filter::Mipmapped, Texture::Wrap::Clamp);
    slot = made;
    return made;
}

}  // namespace Engine::EffectTextures
