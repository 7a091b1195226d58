/*
 * Builds the meshes, colliders and marker objects for roads, pavements and the asphalt under them.
 * Each piece is one child of the root with one mesh, to which its parts are appended before it is
 * handed to a renderer, so whatever reads or rewrites vertices has to come before that. Surfaces
 * are stacked by small heights to keep them from flickering through each other: asphalt at 0, the
 * road at 0.01, crossing stripes up to 0.03, the yard at 0.12 and the pavement at 0.15. Roads and
 * asphalt cast no shadows, while pavements do.
 */
#include "content/city/StreetPieces.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/Places.h"
#include "content/city/StreetGrid.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/city/TrelmWaypointsContainer.h"

namespace Wavebreak::StreetPieces {

using namespace Engine;
using namespace StreetGrid;

namespace {

constexpr float kDashPeriod = 6;  ///< Metres of road one repeat of the street texture covers.
constexpr float kStripeWidth = 0.6f, kStripeGap = 1.0f, kStripeLength = 3;
constexpr float kLift = 0.01f;
constexpr int kWaypointsPerRoad = 3;
constexpr float kFurnitureSpacing = 15;
constexpr float kMaxKerbPiece = 100;
constexpr float kYard = 0.12f;  ///< Just below the 0.15 of a building's floor.
constexpr Color kYardColour = Color::Hex(0x8DBE68);
constexpr Color kPavementTop = Color::Hex(0xBEB8AD);
constexpr Color kKerbStone = Color::Hex(0xF0EDE6);
constexpr Color kCrowns[] = {Color::Hex(0x4FB548), Color::Hex(0x3E9E3A), Color::Hex(0x78C83C)};

Object& Child(Object& root, const char* name, Vec3 position) {
    Object& child = root.OwnerScene().CreateObject(name, &root);
    child.transform.SetLocalPosition(position);
    return child;
}

void Draw(Object& object, MeshData mesh, const std::shared_ptr<Material>& material, bool shadows) {
    MeshRenderer& renderer = object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
    renderer.castShadows = shadows;
}

/// Zebra stripes across the road, `at` metres from the segment's start along it.
void Crossing(MeshData& into, float length, float at) {
    // Each place is a stripe's left edge, so half a width is added for its centre. The edges run
    // from -4.2 to 3.8 in steps of 1.6, six stripes, the last ending at 4.4, inside the 5-metre
    // half road. The mesh is centred on the segment, hence the shift by half its length.
    for (const float x : Places(-kRoadHalf + 0.8f, kRoadHalf - 0.5f, kStripeWidth + kStripeGap))
        CityShapes::PlainBox(into, {x + kStripeWidth / 2, kLift * 2, at - length / 2},
                             {kStripeWidth, 0.02f, kStripeLength}, kWhite, CityMaterials::kLineWhite);
}

void Waypoint(Object& road, TrelmWaypointsContainer& lanes, Vec3 local) {
    Object& point = Child(road, "Waypoint", local);
    lanes.waypoints.emplace_back(point);
}

/// A pavement side's collider, in pieces no longer than `kMaxKerbPiece`: against a box hundreds of metres long and
/// a few centimetres high the hero's capsule could pass into it and then stand sunk in the ground beyond.
void AddKerbColliders(Object& pavement, Vec3 at, Vec3 size) {
    const bool alongX = size.x >= size.z;
    const float length = alongX ? size.x : size.z;
    // At least one piece, so the division below never meets zero. A 162-metre side gives two
    // pieces of 81 metres, centred at -40.5 and 40.5; an 80-metre side stays whole.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kMaxKerbPiece)));
    const float piece = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const float offset = (static_cast<float>(i) + 0.5f) * piece - length / 2;
        const Vec3 middle = at + (alongX ? Vec3{offset, 0, 0} : Vec3{0, 0, offset});
        pavement.Add<BoxCollider>(alongX ? Vec3{piece, size.y, size.z} : Vec3{size.x, size.y, piece}, middle);
    }
}

}  // namespace

void Road(Object& root, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    const Vec2 middle = (from + to) * 0.5f;
    Object& road = Child(root, "Road", {middle.x, 0, middle.y});
    // Turns local z along the road, so everything below is laid out with x across it and z along
    // it, whichever way the street runs.
    road.transform.SetLocalRotation(LookRotation(Vec3{along.x, 0, along.y}));
    MeshData strip = MeshBuilder::Plane({2 * kRoadHalf, length});
    // This loop rewrites every vertex in the strip, so it must run before the crossings are added,
    // or it would flatten their stripes and replace their texture coordinates. Across the road u
    // goes from 0 to 1; along it v grows by 1 every 6 metres.
    for (size_t i = 0; i < strip.positions.size(); ++i) {
        strip.positions[i].y = kLift;
        strip.uvs[i] = {(strip.positions[i].x + kRoadHalf) / (2 * kRoadHalf), strip.positions[i].z / kDashPeriod};
    }
    Crossing(strip, length, 0.5f + kStripeLength / 2);
    Crossing(strip, length, length - 0.5f - kStripeLength / 2);
    Draw(road, std::move(strip), CityMaterials::Street(), false);
    auto& lanes = road.Add<TrelmWaypointsContainer>();
    // Three to a segment, on alternate lanes, keeps them within the container's 30-metre node distance.
    for (int i = 0; i < kWaypointsPerRoad; ++i) {
        // The points sit at the middles of three equal parts. On an 80-metre road they are at z =
        // -26.7, 0 and 26.7 with x = 2.5, -2.5 and 2.5, about 27 metres from one to the next.
        const float lane = (i % 2 ? -kRoadHalf : kRoadHalf) / 2;
        Waypoint(road, lanes, {lane, 0, length * (static_cast<float>(2 * i + 1) / (2 * kWaypointsPerRoad) - 0.5f)});
    }
}

void Pavement(Object& root, Vec2 centre, Vec2 half, int corner, bool yard) {
    Object& pavement = Child(root, "Pavement", {centre.x, 0, centre.y});
    MeshData mesh;
    if (yard)
        CityShapes::PlainBox(mesh, {0, kYard / 2, 0}, {2 * half.x, kYard, 2 * half.y}, kYardColour,
                             CityMaterials::kPlainWall);
    const float outX = half.x + kPavement, outZ = half.y + kPavement;
    struct Side {
        Vec3 center, size;
    };
    // The north and south sides run the full outer width and so own the corners; the east and west
    // ones stop at the lot's edge, which keeps the boxes from overlapping.
    const Side sides[] = {{{0, 0, half.y + kPavement / 2}, {2 * outX, kKerb, kPavement}},
                          {{0, 0, -half.y - kPavement / 2}, {2 * outX, kKerb, kPavement}},
                          {{half.x + kPavement / 2, 0, 0}, {kPavement, kKerb, 2 * half.y}},
                          {{-half.x - kPavement / 2, 0, 0}, {kPavement, kKerb, 2 * half.y}}};
    for (const Side& side : sides) {
        const Vec3 at = side.center + Vec3{0, kKerb / 2, 0};
        CityShapes::PlainBox(mesh, at, side.size, kPavementTop, CityMaterials::kPlainWall);
        AddKerbColliders(pavement, at, side.size);
    }
    // Kerb stones along the road edge, a little proud of the pavement.
    for (const float z : {outZ - 0.15f, -outZ + 0.15f})
        CityShapes::PlainBox(mesh, {0, kKerb / 2 + 0.01f, z}, {2 * outX, kKerb + 0.02f, 0.3f}, kKerbStone,
                             CityMaterials::kPlainWall);
    // The stones are drawn but get no collider, so the 2 centimetres by which they stand above the
    // pavement do not affect movement.
    for (const float x : {outX - 0.15f, -outX + 0.15f})
        CityShapes::PlainBox(mesh, {x, kKerb / 2 + 0.01f, 0}, {0.3f, kKerb + 0.02f, 2 * outZ}, kKerbStone,
                             CityMaterials::kPlainWall);
    // Both sides of the lot share an index, so a tree faces a tree and a lamp a lamp. The count
    // runs on into the second loop: a 72-metre lot has places at -30, -15, 0, 15 and 30, so its
    // east and west sides start at 5, with a lamp. Trees fall on even numbers, and 0, 2 and 4 pick
    // crowns 0, 2 and 1.
    int index = 0;
    const float treeLine = kPavement - 1.2f;
    for (const float x : Places(-half.x + 6, half.x - 6, kFurnitureSpacing, true)) {
        for (const float z : {half.y + treeLine, -half.y - treeLine}) {
            const Vec3 foot{x, kKerb, z};
            if (index % 2 == 0)
                CityShapes::Tree(mesh, foot, 6, kCrowns[index % 3]);
            else
                CityShapes::Lamp(mesh, foot);
        }
        ++index;
    }
    for (const float z : Places(-half.y + 6, half.y - 6, kFurnitureSpacing, true)) {
        for (const float x : {half.x + treeLine, -half.x - treeLine}) {
            const Vec3 foot{x, kKerb, z};
            if (index % 2 == 0)
                CityShapes::Tree(mesh, foot, 6, kCrowns[index % 3]);
            else
                CityShapes::Lamp(mesh, foot);
        }
        ++index;
    }
    Draw(pavement, std::move(mesh), CityMaterials::Facade(), true);
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // The corners are listed in order around the lot, so two steps on is the opposite one: 1 gives
    // corners 1 and 3, and 4 wraps round to 0 and 2. `corner` must not be negative, as the
    // remainder would then index before the array. Adding half the pavement's width puts the
    // points in the middle of the walkway, 38 metres out on a single-cell lot.
    for (const int at : {corner % 4, (corner + 2) % 4}) {
        const Vec2 spot = corners[at] * (half + Vec2{kPavement / 2});
        Child(pavement, "LootPoint", {spot.x, 1, spot.y}).tag = "LootPoint";
    }
}

void Asphalt(Object& root, Vec2 min, Vec2 max) {
    const Vec2 size = max - min, middle = (min + max) * 0.5f;
    Object& plain = Child(root, "Asphalt", {middle.x, 0, middle.y});
    MeshData mesh = MeshBuilder::Plane(size, {4, 4}, {.color = kWhite});
    // The plane uses the same street material as the roads, so it has to be painted as plain
    // asphalt to show no lane markings.
    CityMaterials::Paint(mesh, CityMaterials::kPlainAsphalt);
    Draw(plain, std::move(mesh), CityMaterials::Street(), false);
}

}  // namespace Wavebreak::StreetPieces
