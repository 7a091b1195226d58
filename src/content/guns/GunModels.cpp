#include "content/guns/GunModels.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "content/guns/GunParts.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

constexpr float kBevel = 0.004f;
constexpr int kTubeSides = 8;

/// Maps a side outline (z forward, y up) extruded across x into the gun's frame; a proper rotation, so faces keep
/// their winding.
Mat4 SideFrame(float x) {
    return Mat4{Vec4{0, 0, 1, 0}, Vec4{0, 1, 0, 0}, Vec4{-1, 0, 0, 0}, Vec4{x, 0, 0, 1}};
}

Color ToneColor(const GunPalette& palette, Tone tone) {
    switch (tone) {
        case Tone::Metal: return palette.metal;
        case Tone::Dark: return palette.dark;
        case Tone::Furniture: return palette.furniture;
        case Tone::Accent: return palette.accent;
        case Tone::Glass: return palette.glass;
    }
    return palette.metal;
}

void AddPart(MeshData& mesh, const GunPart& part, const GunPalette& palette) {
    const Shape::Style style{.color = ToneColor(palette, part.tone)};
    switch (part.shape) {
        case PartShape::Block: {
            const Vec3 size = part.b - part.a;
            const float bevel = std::min(kBevel, 0.25f * std::min({size.x, size.y, size.z}));
            mesh.Append(Shape::BevelledBox(size, bevel, 1, style), TRS((part.a + part.b) * 0.5f, kIdentity, Vec3{1}));
            break;
        }
        case PartShape::Tube: {
            const float length = part.b.z - part.a.z;
            const Vec3 centre{part.a.x, part.a.y, (part.a.z + part.b.z) * 0.5f};
            mesh.Append(Shape::Cylinder(part.radius, length, kTubeSides, style), TRS(centre, Euler(90, 0, 0), Vec3{1}));
            break;
        }
        case PartShape::Side: {
            std::vector<Vec2> outline;
            outline.reserve(part.outline.size());
            for (const SidePoint& p : part.outline) outline.push_back({p.z, p.y});
            mesh.Append(Shape::Extrusion(outline, part.b.x, kBevel * 0.5f, style), SideFrame(part.a.x));
            break;
        }
    }
}

/// The action around the grip (trigger, magazine well) keeps its size; barrel and stock take the stretch.
constexpr float kActionHalfLength = 0.12f;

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

GunModel BuildGunModel(GunKind kind) {
    const GunDesign& design = GunDesigns()[static_cast<size_t>(kind)];
    GunModel model{.kind = kind, .name = design.name, .mesh = {}, .hold = design.hold, .length = 0};
    std::deque<std::vector<SidePoint>> outlines;
    float front = 0, back = 0;
    std::vector<GunPart> parts(design.parts.begin(), design.parts.end());
    for (GunPart& part : parts) part = Stretched(part, design.lengthScale, outlines.emplace_back());
    const std::span<const GunPart> grip = GripParts(design.grip);
    parts.insert(parts.end(), grip.begin(), grip.end());
    model.hold = Stretched(design.hold, design.lengthScale);
    for (const GunPart& part : parts) {
        AddPart(model.mesh, part, design.palette);
        if (part.shape == PartShape::Side) {
            for (const SidePoint& p : part.outline) {
                front = std::max(front, p.z);
                back = std::min(back, p.z);
            }
        } else {
            front = std::max(front, part.b.z);
            back = std::min(back, part.a.z);
        }
    }
    model.length = front - back;
    return model;
}

}  // namespace Wavebreak
