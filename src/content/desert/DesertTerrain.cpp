/*
 * Builds the physical desert from one plan: sand, track, props, skyline and limits. Four builders
 * run in turn, and none reads what another has put in the scene; what ties them together is
 * DuneHeight, which shapes the sand and also tells rocks, cacti and mesas how high to stand. Sizes
 * are written for scale 1 and multiplied by the plan's scale. Positions and shapes come from Hash
 * over running counters, so the same plan gives the same map each time. Colours pass through the
 * plan's Paint before they go into a mesh.
 */
#include "content/desert/DesertTerrain.h"

#include <algorithm>
#include <cmath>

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/Places.h"
#include "content/scenes/SceneLook.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/zones/ReturnZone.h"

namespace Wavebreak {

using namespace Engine;
using CityMaterials::kPlainWall;

Color DesertPlan::Paint(Color seen) const {
    return BeforeGrade(seen, grade.contrast, grade.brightness);
}

namespace {

constexpr float kHalfWidth = 220;  ///< Of the dune field at scale 1.
// Sand laid before z = 0 and past the end of the route, in metres at scale 1.
constexpr float kBefore = 60, kBeyond = 90;
constexpr IVec2 kCells{44, 90};
constexpr float kChunk = 100;
constexpr int kRocksPerChunk = 14;
constexpr float kMesaSpacing = 130;
constexpr Color kSandLight = Color::Hex(0xF4C46E), kSandDeep = Color::Hex(0xD98A45);
constexpr Color kTrack = Color::Hex(0xDDA761);
constexpr Color kRocks[] = {Color::Hex(0xB86B45), Color::Hex(0xA0583A), Color::Hex(0xC9885A)};
constexpr Color kCactus = Color::Hex(0x4E9A3C), kPost = Color::Hex(0x8A5A3C);

/// A repeatable number in [0, 1) for the n-th draw of a layout.
float Hash(int n) {
    // Only the fraction of the product is kept, and subtracting the floor lifts negatives into
    // range: -0.3 becomes 0.7. Hash(0) is exactly 0, because sin(0) is.
    const float s = std::sin(static_cast<float>(n) * 12.9898f) * 43758.5453f;
    return s - std::floor(s);
}

// Eases from 0 at edge0 to 1 at edge1, level at both ends so no crease shows where a slope starts;
// a quarter of the way gives 0.156. The edges must differ, as their distance is a divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float DuneHeight(const DesertPlan& plan, float x, float z) {
    const float s = plan.scale;
    // Zero up to 4 m past the route's edge and full from 45 m at scale 1, which keeps the route at
    // height 0 whatever the ripples do.
    const float away = Smooth(plan.routeHalfWidth + 4 * s, plan.routeHalfWidth + 45 * s, std::abs(x));
    // The two waves together stay within -1.6 to 1.6, so with the 1.4 added below the dunes run
    // from -0.9 m to 13.5 m at scale 1, before the rise. Dividing by the scale stretches the waves
    // as much as it heightens them.
    const float ripples = std::sin(z * 0.045f / s + x * 0.02f / s) + 0.6f * std::sin(x * 0.07f / s - z * 0.03f / s);
    // A bowl that steepens outward: 7 m halfway to the field's side and 28 m at it, at scale 1.
    const float rise = std::pow(std::abs(x) / (kHalfWidth * s), 2.0f) * 28 * s;
    return away * (4.5f * s * (ripples + 1.4f) + rise);
}

void Dunes(Scene& scene, const DesertPlan& plan) {
    const float s = plan.scale;
    const float depth = plan.length + (kBefore + kBeyond) * s;
    MeshData field = MeshBuilder::Plane({2 * kHalfWidth * s, depth}, kCells);
    // Shifts the centred plane so that it spans both margins. With a length of 300 at scale 1 the
    // depth is 450 and the middle 165, so the sand runs from z = -60 to 390.
    const float middle = plan.length / 2 + (kBeyond - kBefore) * s / 2;
    field.colors.resize(field.positions.size());
    for (size_t i = 0; i < field.positions.size(); ++i) {
        Vec3& p = field.positions[i];
        // The shift comes before the height is taken, since the props ask DuneHeight in scene
        // coordinates.
        p.z += middle;
        p.y = DuneHeight(plan, p.x, p.z);
        field.colors[i] = plan.Paint(Lerp(kSandLight, kSandDeep, std::clamp(p.y / (14 * s), 0.0f, 1.0f))).Packed();
    }
    // Has to follow the move of the vertices, or the dunes would be lit as a flat plane.
    field.ComputeNormals();
    CityMaterials::Paint(field, kPlainWall);
    Object& dunes = scene.CreateObject("Dunes");
    auto collision = std::make_shared<CollisionMesh>();
    // Copied before the field is moved into the renderer's mesh below, so the ground underfoot has
    // the same triangles as the ground on screen.
    collision->positions = field.positions;
    collision->indices = field.indices;
    dunes.Add<MeshCollider>(std::move(collision));
    MeshRenderer& renderer = dunes.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(field)), CityMaterials::Facade());
    renderer.castShadows = false;
    Object& track = scene.CreateObject("Track");
    MeshData strip;
    // The top lies 4 cm above the sand, which keeps the two surfaces from flickering through each
    // other. The strip has no collider: feet rest on the dunes mesh. It overshoots the route by 20
    // m at each end at scale 1.
    CityShapes::PlainBox(strip, {0, 0.02f, plan.length / 2}, {2 * plan.routeHalfWidth, 0.04f, plan.length + 40 * s},
                         plan.Paint(kTrack), kPlainWall);
    track.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(strip)), CityMaterials::Facade()).castShadows = false;
}

MeshData Rock(float radius, int seed, Color color) {
    MeshData rock = MeshBuilder::Sphere(radius, 7, 5, {.color = color});
    for (Vec3& p : rock.positions) {
        // The key depends on position, so vertices that share a place along a seam move together
        // and the rock doesn't split open. The seed varies the shape from rock to rock.
        const int key = static_cast<int>(std::round(p.x * 13 + p.y * 7 + p.z * 3)) + seed;
        p *= 0.8f + 0.4f * Hash(key);
        p.y *= 0.7f;
    }
    rock.ComputeNormals();
    CityMaterials::Paint(rock, kPlainWall);
    return rock;
}

void Cactus(MeshData& into, Vec3 foot, float height, Color green) {
    // A trunk, an upright arm beside it and a short box joining them. At a height of 3.5 m the arm
    // stands 0.63 m from the trunk's centre.
    CityShapes::PlainCylinder(into, foot, height * 0.08f, height, 6, green);
    CityShapes::PlainCylinder(into, foot + Vec3{height * 0.18f, height * 0.45f, 0}, height * 0.06f, height * 0.35f, 6,
                              green);
    CityShapes::PlainBox(into, foot + Vec3{height * 0.09f, height * 0.47f, 0},
                         {height * 0.2f, height * 0.1f, height * 0.1f}, green, kPlainWall);
}

/// Rocks, cacti and route posts in chunks along the route, each chunk one mesh.
void Scatter(Scene& scene, const DesertPlan& plan) {
    const float s = plan.scale;
    int draw = 0;
    for (const float start : Places(-kBefore * s, plan.length + kBeyond * s, kChunk * s)) {
        Object& chunk = scene.CreateObject("Rocks");
        MeshData mesh;
        // A rock uses four draws, so the counter steps by four and runs on across chunks;
        // restarting it would give each chunk the same layout.
        for (int i = 0; i < kRocksPerChunk; ++i, draw += 4) {
            const float side = Hash(draw) < 0.5f ? -1.0f : 1.0f;
            const float x = side * (plan.routeHalfWidth + (3 + 50 * Hash(draw + 1)) * s);
            const float z = start + Hash(draw + 2) * kChunk * s;
            const float radius = (1.2f + 3.5f * Hash(draw + 3)) * s;
            // Sunk by a fifth of the radius, so that the underside doesn't show on a slope.
            const Vec3 at{x, DuneHeight(plan, x, z) - radius * 0.2f, z};
            mesh.Append(Rock(radius, draw, plan.Paint(kRocks[i % 3])),
                        TRS(at, Euler(0, 40.0f * static_cast<float>(i), 0), Vec3{1}));
            // The mesh is baked at its scene position and the chunk stays at the origin, so the
            // box needs the same offset. It ignores the rock's turn and is a little narrower than
            // the rock.
            chunk.Add<BoxCollider>(Vec3{1.6f, 1.1f, 1.6f} * radius, at);
            // Five of the 14 rocks, at i = 0, 3, 6, 9 and 12, bring a cactus on the opposite side
            // of the route.
            if (i % 3 == 0)
                Cactus(mesh, {-x * 0.8f, DuneHeight(plan, -x * 0.8f, z + 9 * s), z + 9 * s}, 3.5f * s,
                       plan.Paint(kCactus));
        }
        // Posts stand 1.5 m outside the route at scale 1, still on the flat strip, so half their
        // height serves as their centre without asking DuneHeight.
        for (const float z : Places(start, start + kChunk * s, 30 * s))
            for (const float x : {-plan.routeHalfWidth - 1.5f * s, plan.routeHalfWidth + 1.5f * s})
                CityShapes::PlainBox(mesh, {x, 0.6f * s, z}, Vec3{0.25f, 1.2f, 0.25f} * s, plan.Paint(kPost),
                                     kPlainWall);
        chunk.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), CityMaterials::Facade());
    }
}

/// Flat-topped red rock towers on the dunes either side, for a skyline.
void Mesas(Scene& scene, const DesertPlan& plan) {
    const float s = plan.scale;
    MeshData mesh;
    int draw = 500;
    for (const float z : Places(0, plan.length + kBeyond * s, kMesaSpacing * s)) {
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (95 + 60 * Hash(draw)) * s;
            // The right-hand tower stands half a spacing further on, so the pairs don't face each
            // other like gateposts.
            const float zAt = z + (side > 0 ? 0.5f : 0.0f) * kMesaSpacing * s;
            const float height = (18 + 22 * Hash(draw + 1)) * s, radius = (12 + 10 * Hash(draw + 2)) * s;
            // The profile runs from a wide foot up to a radius of 0, which closes the flat top.
            MeshData mesa = MeshBuilder::Lathe({{radius * 1.25f, 0},
                                                {radius, height * 0.35f},
                                                {radius * 0.85f, height},
                                                {radius * 0.7f, height * 1.04f},
                                                {0, height * 1.04f}},
                                               7, {.color = plan.Paint(kRocks[draw % 3])});
            mesa.ComputeNormals();
            CityMaterials::Paint(mesa, kPlainWall);
            mesh.Append(mesa, TRS({x, DuneHeight(plan, x, zAt) - 2 * s, zAt}, Euler(0, 20.0f * side, 0), Vec3{1}));
        }
        // Stepped once per pair: both towers share their height, radius and distance from the
        // route.
        draw += 3;
    }
    scene.CreateObject("Mesas").Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), CityMaterials::Facade());
}

/// Invisible walls around the route's valley, and a return zone under the sand for whatever falls through it.
void Edges(Scene& scene, const DesertPlan& plan) {
    const float s = plan.scale;
    const float wide = (plan.routeHalfWidth + 90 * s), height = 80 * s;
    // The walls stand inside the sand's ends, at 48 m of the 60 before the route and 72 m of the
    // 90 beyond it at scale 1, so the rim stays out of reach.
    const float near = -kBefore * s * 0.8f, far = plan.length + kBeyond * s * 0.8f;
    Object& edge = scene.CreateObject("Edge");
    const float middle = (near + far) / 2, length = far - near;
    edge.Add<BoxCollider>(Vec3{2, height, length}, Vec3{wide, height / 2, middle});
    edge.Add<BoxCollider>(Vec3{2, height, length}, Vec3{-wide, height / 2, middle});
    edge.Add<BoxCollider>(Vec3{2 * wide, height, 2}, Vec3{0, height / 2, near});
    edge.Add<BoxCollider>(Vec3{2 * wide, height, 2}, Vec3{0, height / 2, far});
    Object& below = scene.CreateObject("ReturnZone");
    // Spans y = -40 to -20 at any scale, below the lowest dune, and reaches past the walls to
    // catch a body that drifts sideways as it falls. It is a trigger, so it doesn't act as a
    // floor.
    below.transform.SetPosition({0, -30, middle});
    below.Add<BoxCollider>(Vec3{4 * wide, 20, 2 * length}).SetTrigger(true);
    below.Add<ReturnZone>();
}

}  // namespace

void AddDesertTerrain(Scene& scene, const DesertPlan& plan) {
    Dunes(scene, plan);
    Scatter(scene, plan);
    Mesas(scene, plan);
    Edges(scene, plan);
}

}  // namespace Wavebreak
