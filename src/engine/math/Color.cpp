/*
 * Packs colours into 32 bits and blends them.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

namespace Engine {

namespace {
// Clamping keeps a channel from spilling into its neighbour: 1.5 gives 255, and 0.5 gives 127.5,
// rounded to 128.
uint32_t Byte(float channel) {
    return static_cast<uint32_t>(RoundToInt(Clamp01(channel) * 255.0f));
}
}  // namespace

uint32_t Color::Packed() const {
    return Byte(r) | (Byte(g) << 8) | (Byte(b) << 16) | (Byte(a) << 24);
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Engine
