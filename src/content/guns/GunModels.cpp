/*
 * Builds a gun's mesh and measures its length, both from the one layout that LayOut returns.
 * PartsMesh adds the parts one after another to a single mesh, placing each by its shape and
 * colouring it by its tone. The finished model holds no spans into the layout, which ends with the
 * call.
 */
#include "content/guns/GunModels.h"

#include <algorithm>
#include <cmath>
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
    // The outline's x goes to the gun's z, and the extrusion axis to minus x. That minus sign
    // keeps the determinant at +1; with a plus the part would be mirrored and its faces turned
    // inside out.
    return Mat4{Vec4{0, 0, 1, 0}, Vec4{0, 1, 0, 0}, Vec4{-1, 0, 0, 0}, Vec4{x, 0, 0, 1}};
}

void AddPart(MeshData& mesh, const GunPart& part, const GunPalette& palette) {
    const Shape::Style style{.color = palette.Of(part.tone)};
    switch (part.shape) {
        case PartShape::Block: {
            const Vec3 size = part.b - part.a;
            // Limits the bevel to a quarter of the thinnest side, so bevels from opposite faces
            // cannot meet: a plate 0.008 thick gets 0.002 instead of 0.004.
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

}  // namespace

MeshData PartsMesh(std::span<const GunPart> parts, const GunPalette& palette) {
    MeshData mesh;
    for (const GunPart& part : parts) AddPart(mesh, part, palette);
    return mesh;
}

GunModel BuildGunModel(GunKind kind) {
    const GunLayout layout = LayOut(kind);
    GunModel model{.kind = kind,
                   .name = layout.name,
                   .mesh = PartsMesh(layout.parts, layout.palette),
                   .hold = layout.hold,
                   .length = 0};
    // Starting from 0 counts the grip's origin as part of the gun: parts from z = 0.1 to 0.7 would
    // measure 0.7, not 0.6.
    float front = 0, back = 0;
    for (const GunPart& part : layout.parts) {
        const Bounds2 side = SideBounds(part);
        front = std::max(front, side.max.z);
        back = std::min(back, side.min.z);
    }
    model.length = front - back;
    return model;
}

}  // namespace Wavebreak
