#include <cmath>

#include "content/city/CityMaterials.h"
#include "content/city/CityShapes.h"
#include "content/city/CityTemplates.h"
#include "content/city/StreetGrid.h"
#include "content/city/StreetPieces.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/zones/ReturnZone.h"

namespace Wavebreak {

using namespace Engine;
using namespace StreetGrid;

namespace {

constexpr float kOuterKerb = kRing + kRoadHalf;       ///< Where the outer pavement begins.
constexpr float kOuterLots = kOuterKerb + kPavement;  ///< Where the lots facing the ring road begin.
constexpr float kGround = 820;                        ///< Side of the grass around the city.
constexpr float kWall = 312;  ///< The invisible edge of the playable space, just behind the outer lots.
constexpr float kWallHeight = 40;
constexpr float kBorderLine = 100;  ///< Each side has two lines of lots this long facing the ring road.
constexpr float kLineStart = 180;   ///< And they run from here towards the middle of the side.
constexpr Color kGrass = Color::Hex(0x7CC95A);
constexpr Color kHills[] = {Color::Hex(0x5DB44B), Color::Hex(0x6FBF55), Color::Hex(0x4FA545)};

Object& Child(Object& root, std::string name, Vec3 position, float turn = 0) {
    Object& child = root.OwnerScene().CreateObject(std::move(name), &root);
    child.transform.SetLocalPosition(position);
    child.transform.SetLocalRotation(Euler(0, turn, 0));
    return child;
}

void RingRoad(Object& root) {
    for (int segment = 0; segment < kCells; ++segment) {
        const float a = LineX(segment) + kRoadHalf, b = LineX(segment + 1) - kRoadHalf;
        StreetPieces::Road(root, {a, kRing}, {b, kRing});
        StreetPieces::Road(root, {b, -kRing}, {a, -kRing});
        StreetPieces::Road(root, {kRing, b}, {kRing, a});
        StreetPieces::Road(root, {-kRing, a}, {-kRing, b});
    }
    const float inner = kRing - kRoadHalf;
    StreetPieces::Asphalt(root, {-kOuterKerb, inner}, {kOuterKerb, kOuterKerb});
    StreetPieces::Asphalt(root, {-kOuterKerb, -kOuterKerb}, {kOuterKerb, -inner});
    StreetPieces::Asphalt(root, {inner, -inner}, {kOuterKerb, inner});
    StreetPieces::Asphalt(root, {-kOuterKerb, -inner}, {-inner, inner});
    StreetPieces::Pavement(root, {0, 0}, {kOuterKerb, kOuterKerb}, 0, false);
}

/// Loot points along the ring road's outer pavement, one beside each block: most runs go a long way round the
/// ring, and a hurt hero should find a medkit now and then without leaving it.
void RingLoot(Object& root) {
    const float out = kOuterKerb + kPavement / 2;
    for (int segment = 0; segment < kCells; ++segment) {
        const float along = LineX(segment) + kPitch / 2;
        for (const Vec2 at : {Vec2{along, out}, Vec2{out, -along}, Vec2{-along, -out}, Vec2{-out, along}})
            Child(root, "LootPoint", {at.x, 1, at.y}).tag = "LootPoint";
    }
}

/// One group per side whose two lines face the ring road.
void OuterLots(Object& root) {
    struct Side {
        Vec3 first, second;
        float turn;
    };
    const float s = kLineStart, e = kLineStart - kBorderLine;
    const Side sides[] = {{{-s, 0, kOuterLots}, {e, 0, kOuterLots}, 90},
                          {{s, 0, -kOuterLots}, {-e, 0, -kOuterLots}, 270},
                          {{kOuterLots, 0, s}, {kOuterLots, 0, -e}, 180},
                          {{-kOuterLots, 0, -s}, {-kOuterLots, 0, e}, 0}};
    for (const Side& side : sides) {
        Object& group = Child(root, "Marcador", side.first);
        Child(group, "100", {}, side.turn);
        Child(group, "100", side.second - side.first, side.turn);
    }
}

/// Grass with a solid floor under the whole map, hills on the horizon and trees between the lots.
void Country(Object& root) {
    Object& ground = Child(root, "Ground", {0, -0.02f, 0});
    MeshData grass;
    CityShapes::PlainBox(grass, {0, -0.05f, 0}, {kGround, 0.1f, kGround}, kGrass, CityMaterials::kPlainWall);
    for (int i = 0; i < 14; ++i) {
        const float angle = static_cast<float>(i) * 25.7f;
        const float distance = 380 + static_cast<float>(i % 3) * 20;
        MeshData hill = MeshBuilder::Sphere(60 + static_cast<float>(i % 4) * 15, 8, 5, {.color = kHills[i % 3]});
        CityMaterials::Paint(hill, CityMaterials::kPlainWall);
        const Vec3 at{distance * std::sin(glm::radians(angle)), -20, distance * std::cos(glm::radians(angle))};
        grass.Append(hill, TRS(at, kIdentity, {1, 0.5f, 1}));
    }
    for (int i = 0; i < 90; ++i) {
        const float along = static_cast<float>((i * 37) % 600) - 300;
        const float out = kOuterLots + 42 + static_cast<float>((i * 13) % 18);
        const Vec2 spots[] = {{along, out}, {out, -along}, {-along, -out}, {-out, along}};
        CityShapes::Tree(grass, {spots[i % 4].x, 0, spots[i % 4].y}, 7 + static_cast<float>(i % 3), kHills[i % 3]);
    }
    ground.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(grass)), CityMaterials::Facade());
    // Solid only as far as anyone can walk. The grass behind the outer lots stays off the walk mesh, so that no
    // path leaves the ring road for the verge and runs along its kerb.
    ground.Add<BoxCollider>(Vec3{2 * kWall + 10, 1, 2 * kWall + 10}, Vec3{0, -0.5f, 0});
    ground.Add<NavMeshModifier>().ignoreFromBuild = true;
    Object& streets = Child(root, "Street Floor", {0, -0.02f, 0});
    streets.Add<BoxCollider>(Vec3{2 * kOuterLots, 1, 2 * kOuterLots}, Vec3{0, -0.5f, 0});
}

/// Walls nobody sees at the edge of the playable space, and a return zone under the ground for whatever falls
/// through it.
void Edge(Object& root) {
    Object& edge = Child(root, "Edge", {});
    for (const Vec3 at : {Vec3{0, 0, kWall}, Vec3{0, 0, -kWall}, Vec3{kWall, 0, 0}, Vec3{-kWall, 0, 0}}) {
        const bool alongX = at.z != 0;
        const Vec3 size = alongX ? Vec3{2 * kWall, kWallHeight, 2} : Vec3{2, kWallHeight, 2 * kWall};
        edge.Add<BoxCollider>(size, at + Vec3{0, kWallHeight / 2, 0});
    }
    Object& below = Child(root, "ReturnZone", {0, -30, 0});
    below.Add<BoxCollider>(Vec3{kGround, 20, kGround}).SetTrigger(true);
    below.Add<ReturnZone>();
}

void BuildBorder(Object& root) {
    RingRoad(root);
    RingLoot(root);
    OuterLots(root);
    Country(root);
    Edge(root);
}

}  // namespace

std::vector<Template> MiniBorderTemplates() {
    return {Template{"MiniBorder", BuildBorder}};
}

}  // namespace Wavebreak
