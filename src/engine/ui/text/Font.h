#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

enum class FontWeight : uint8_t { Regular, Bold };

/// A character's coverage, rows from the bottom up. `left` and `bottom` are pixels from the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int bottom = 0;
    std::vector<uint8_t> coverage;
};

/// The interface typeface, with a fallback for characters it lacks. Metrics are unhinted fractions of the font size,
/// so text lays out alike on every screen. The first use throws `std::runtime_error` if no font is installed.
namespace Font {

constexpr float kLineHeight = 1.18f;
/// Depth of the baseline below the top of a line, chosen so that capitals sit in its middle.
constexpr float kBaseline = 0.915f;

float Advance(char32_t code, FontWeight weight);

/// Paints a character `pixelSize` high, fattened by `outlinePixels` all round.
GlyphBitmap Paint(char32_t code, FontWeight weight, int pixelSize, float outlinePixels);

}  // namespace Font
}  // namespace Engine
