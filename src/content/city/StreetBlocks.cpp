/*
 * Builds the street templates from the text layouts and hands them to the city generator. A layout
 * is first read into regions; asphalt then goes down under the whole block, each region gets its
 * pavement and its named markers, and streets are laid where neighbouring cells belong to
 * different regions. A template holds a function, so its objects are made when that function is
 * called with a root, not when the list is filled.
 */
#include <fmt/format.h>

#include "content/city/BuildingSets.h"
#include "content/city/CityTemplates.h"
#include "content/city/StreetGrid.h"
#include "content/city/StreetPieces.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "world/city/CityGenerator.h"
#include "world/city/LotLength.h"

namespace Wavebreak {

using namespace Engine;
using namespace StreetGrid;

namespace {

constexpr float kCorner = 36;

Object& Marker(Object& parent, std::string name, Vec3 position, float turn = 0) {
    Object& marker = parent.OwnerScene().CreateObject(std::move(name), &parent);
    marker.transform.SetLocalPosition(position);
    marker.transform.SetLocalRotation(Euler(0, turn, 0));
    return marker;
}

/// A corner-and-line group: corners at the lot's four outer corners, and on a long lot a line down each long side.
void Group(Object& root, const Region& region) {
    const Vec2 centre = region.Centre(), half = region.Half();
    Object& group = Marker(root, "Marcador", {centre.x, 0, centre.y});
    const bool slope = region.kind == 'H' || region.kind == 'K';
    const char* corner = slope ? "EL" : "E";
    Marker(group, corner, {half.x, 0, half.y}, 0);
    Marker(group, corner, {-half.x, 0, half.y}, 270);
    Marker(group, corner, {-half.x, 0, -half.y}, 180);
    Marker(group, corner, {half.x, 0, -half.y}, 90);
    if (region.rows < 2) return;
    // What the two corners leave of a long side: two cells give half.y = 81, so 162 - 72 = 90
    // metres, and the line's name is made from that length. The two lines are turned opposite ways
    // and start from opposite ends, at local z 45 on the west side and -45 on the east.
    const float side = 2 * half.y - 2 * kCorner;
    const std::string name = (region.kind == 'K' ? "S" : "") + LotName(side);
    Marker(group, name, {-half.x, 0, half.y - kCorner}, 180);
    Marker(group, name, {half.x, 0, -half.y + kCorner}, 0);
}

void Lots(Object& root, const std::vector<Region>& regions) {
    Object& blocks = Marker(root, "Blocks", {});
    Object& superBlocks = Marker(root, "SuperBlocks", {});
    Object& doubles = Marker(root, "Double", {});
    int index = 0;
    for (const Region& region : regions) {
        const Vec2 centre = region.Centre(), half = region.Half();
        // The running index chooses the loot corners, so successive lots alternate between the two
        // diagonals.
        StreetPieces::Pavement(root, centre, half, index++);
        switch (region.kind) {
            case 'B': Marker(blocks, "Block", {centre.x, 0, centre.y}); break;
            case 'S': Marker(superBlocks, "Lot", {centre.x, 0, centre.y}); break;
            // Unlike the other markers, this one stands on the lot's north edge, and its name is
            // made from the full length, 162 metres for two cells.
            case 'D': Marker(doubles, LotName(2 * half.y), {centre.x, 0, centre.y + half.y}); break;
            default: Group(root, region); break;
        }
    }
}

/// Streets between neighbouring cells of different lots; cells of one lot have none between them.
void Roads(Object& root, const Layout& layout, const std::vector<Region>& regions) {
    // With no regions every cell is owned by 0, so neighbours match and no street is laid.
    const auto owner = CellRegions(layout, regions);
    for (int row = 0; row < kCells; ++row)
        for (int line = 1; line < kCells; ++line) {
            if (owner[static_cast<size_t>(row)][static_cast<size_t>(line - 1)] ==
                owner[static_cast<size_t>(row)][static_cast<size_t>(line)])
                continue;
            const float x = LineX(line);
            StreetPieces::Road(root, {x, LineZ(row) - kRoadHalf}, {x, LineZ(row + 1) + kRoadHalf});
        }
    for (int column = 0; column < kCells; ++column)
        for (int line = 1; line < kCells; ++line) {
            if (owner[static_cast<size_t>(line - 1)][static_cast<size_t>(column)] ==
                owner[static_cast<size_t>(line)][static_cast<size_t>(column)])
                continue;
            const float z = LineZ(line);
            StreetPieces::Road(root, {LineX(column) + kRoadHalf, z}, {LineX(column + 1) - kRoadHalf, z});
        }
}

void BuildLargeBlock(Object& root, const Layout& layout, int index) {
    const std::vector<Region> regions = RegionsOf(layout);
    const float inner = kRing - kRoadHalf;
    StreetPieces::Asphalt(root, {-inner, -inner}, {inner, inner});
    Lots(root, regions);
    Roads(root, layout, regions);
    // Every third block has a fixed downtown candidate at its middle crossing.
    if (index % 3 == 0) Marker(root, "DownTownPosition", {});
}

}  // namespace

std::vector<Template> LargeBlockTemplates() {
    std::vector<Template> blocks;
    const std::vector<Layout>& layouts = Layouts();
    // The functions outlive this call: they may refer to the layouts because that vector is
    // static, but need their own copy of `i`.
    for (size_t i = 0; i < layouts.size(); ++i)
        blocks.push_back({fmt::format("LargeBlock-{:02}", i),
                          [&layouts, i](Object& root) { BuildLargeBlock(root, layouts[i], static_cast<int>(i)); }});
    return blocks;
}

void FillCityGenerator(CityGenerator& generator) {
    generator.largeBlocks = LargeBlockTemplates();
    // One flag per block, so this must follow the filling of `largeBlocks`, whose size it takes.
    generator._largeBlocks.assign(generator.largeBlocks.size(), false);
    generator.miniBorder = MiniBorderTemplates();
    FillBuildingSets(generator);
}

}  // namespace Wavebreak
