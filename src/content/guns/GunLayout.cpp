/*
 * Turns a gun's design into a layout at its true length. The grip's rows go in first and unscaled;
 * the design's own rows and the hold's points then pass through one stretch, so hands and muzzle
 * stay in place on the longer gun. SideBounds measures a finished part for the code that sizes or
 * draws it.
 */
#include <algorithm>
#include <cmath>

#include "content/guns/GunParts.h"

namespace Wavebreak {

using Engine::Vec3;

namespace {

/// The action around the grip (trigger, magazine well) keeps its size; barrel and stock take the stretch.
constexpr float kActionHalfLength = 0.12f;

// Scales only what lies beyond the action, so the result has no jump at its edge: with scale 1.5,
// z = -0.32 becomes -(0.12 + 0.2 * 1.5) = -0.42.
float Stretch(float z, float scale) {
    const float beyond = std::abs(z) - kActionHalfLength;
    if (beyond <= 0) return z;
    return std::copysign(kActionHalfLength + beyond * scale, z);
}

GunPart Stretched(GunPart part, float scale, std::vector<SidePoint>& outline) {
    part.a.z = Stretch(part.a.z, scale);
    part.b.z = Stretch(part.b.z, scale);
    if (part.shape == PartShape::Side) {
        outline.assign(part.outline.begin(), part.outline.end());
        for (SidePoint& p : outline) p.z = Stretch(p.z, scale);
        part.outline = outline;
    }
    return part;
}

GunHold Stretched(GunHold hold, float scale) {
    for (Vec3* point : {&hold.muzzle, &hold.support, &hold.shellPort, &hold.sight, &hold.stock})
        point->z = Stretch(point->z, scale);
    return hold;
}

}  // namespace

GunLayout LayOut(GunKind kind) {
    const GunDesign& design = GunDesigns()[static_cast<size_t>(kind)];
    GunLayout layout;
    layout.name = design.name;
    layout.palette = design.palette;
    layout.hold = Stretched(design.hold, design.lengthScale);
    const std::span<const GunPart> grip = GripParts(design.grip);
    layout.parts.assign(grip.begin(), grip.end());
    // Each part gets its own outline entry, left empty unless it is a Side. The deque matters:
    // adding an entry leaves earlier ones where they are, so the spans into them stay valid.
    for (const GunPart& part : design.parts)
        layout.parts.push_back(Stretched(part, design.lengthScale, layout.outlines.emplace_back()));
    return layout;
}

Bounds2 SideBounds(const GunPart& part) {
    switch (part.shape) {
        case PartShape::Block: return {{part.a.z, part.a.y}, {part.b.z, part.b.y}};
        case PartShape::Tube: return {{part.a.z, part.a.y - part.radius}, {part.b.z, part.a.y + part.radius}};
        case PartShape::Side: break;
    }
    // A Side part needs at least one outline point here.
    Bounds2 box{part.outline.front(), part.outline.front()};
    for (const SidePoint& p : part.outline) {
        box.min = {std::min(box.min.z, p.z), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.z, p.z), std::max(box.max.y, p.y)};
    }
    return box;
}

}  // namespace Wavebreak
