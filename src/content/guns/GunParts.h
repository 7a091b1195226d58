#pragma once

#include <array>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "content/guns/GunModels.h"

namespace Wavebreak {

/// A point of a side outline: z along the barrel, y up, metres in the gun's frame.
struct SidePoint {
    float z, y;
};

enum class PartShape {
    Block,  ///< A bevelled box from corner `a` to corner `b`.
    Tube,   ///< A cylinder along z of `radius`, centred on `a`'s x and y, from `a.z` to `b.z`.
    Side,   ///< `outline` extruded across x: `b.x` wide, centred on `a.x`.
};

/// Which of the gun's colours a part wears.
enum class Tone { Metal, Dark, Furniture, Accent, Glass };

struct GunPart {
    PartShape shape;
    Tone tone;
    Engine::Vec3 a{0}, b{0};
    float radius = 0;
    std::span<const SidePoint> outline{};
};

struct GunPalette {
    Engine::Color metal, dark, furniture, accent, glass;

    constexpr Engine::Color Of(Tone tone) const {
        switch (tone) {
            case Tone::Metal: return metal;
            case Tone::Dark: return dark;
            case Tone::Furniture: return furniture;
            case Tone::Accent: return accent;
            case Tone::Glass: return glass;
        }
        return metal;
    }
};

/// The hand grip with its trigger and guard, shared by guns of one kind of stock.
enum class GripKind { Raked, Upright };

/// One gun as data: the rows its model is built from, its colours and how it is held.
struct GunDesign {
    std::string_view name;
    GunPalette palette;
    GripKind grip;
    /// Stretches the rows along the barrel (the grip excepted), to bring the gun to its true length.
    float lengthScale;
    std::span<const GunPart> parts;
    GunHold hold;
};

/// Every gun's design, indexed by `GunKind`.
std::span<const GunDesign> GunDesigns();
/// The rows of a grip, in the dark and metal tones of the gun that carries it.
std::span<const GunPart> GripParts(GripKind grip);

/// A gun's parts at their true length, grip first, as the model and the picture are made from them. Side parts
/// point into `outlines`, so a layout is moved, never copied.
struct GunLayout {
    std::string_view name;
    GunPalette palette;
    GunHold hold;
    std::vector<GunPart> parts;
    std::deque<std::vector<SidePoint>> outlines;

    GunLayout() = default;
    GunLayout(GunLayout&&) = default;
    GunLayout(const GunLayout&) = delete;
    GunLayout& operator=(const GunLayout&) = delete;
};
GunLayout LayOut(GunKind kind);

/// The low-poly mesh of a list of parts in the palette's vertex colours, in the parts' own frame.
Engine::MeshData PartsMesh(std::span<const GunPart> parts, const GunPalette& palette);

/// The part's extent seen from the side: z along the barrel, y up.
struct Bounds2 {
    SidePoint min, max;
};
Bounds2 SideBounds(const GunPart& part);

}  // namespace Wavebreak
