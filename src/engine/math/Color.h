#pragma once

#include <cstdint>

namespace Engine {

/// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    /// From 0xRRGGBB, or 0xRRGGBBAA with `withAlpha`.
    static constexpr Color Hex(uint32_t rgb, bool withAlpha = false) {
        if (withAlpha)
            return {((rgb >> 24) & 255) / 255.0f, ((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f,
                    (rgb & 255) / 255.0f};
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
    }
    /// The colour with its RGB channels multiplied by `factor`; alpha unchanged.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
    /// 0xAABBGGRR, the byte order of a vertex colour in memory.
    uint32_t Packed() const;
};

/// Clamped to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace Engine
