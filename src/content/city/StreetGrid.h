#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

/// The plan every street block of the city shares: a grid of 6 x 6 cells of 72 x 72 metre lots between streets
/// 10 metres wide with 4-metre pavements, and a ring road around them that the border carries. Row 0 is the north
/// (largest z), column 0 the west.
namespace Wavebreak::StreetGrid {

inline constexpr int kCells = 6;
inline constexpr float kPitch = 90;    ///< From one street's middle to the next.
inline constexpr float kLot = 72;      ///< A cell's lot, kerb to kerb less the pavements.
inline constexpr float kRoadHalf = 5;  ///< Half a carriageway.
inline constexpr float kPavement = 4;
inline constexpr float kKerb = 0.15f;                ///< Height of pavements and lots above the road.
inline constexpr float kRing = kPitch * kCells / 2;  ///< The ring road's middle, from the city's centre.

/// A layout: one text row per grid row. Capitals start a lot: 'M' a corner-and-line group, 'B' a block lot,
/// 'H' a group on a slope; 'L' (a long group), 'K' (a long group on a slope) and 'D' (a double strip) take the cell
/// below too, marked by their small letter; 'S' takes a 2 x 2 super block, marked 's'.
using Layout = std::array<std::string_view, kCells>;

/// One lot of a layout: its kind (the capital), first cell and size in cells.
struct Region {
    char kind;
    int row, column, rows, columns;

    /// The lot's middle on the x-z plane.
    Engine::Vec2 Centre() const;
    /// Half the lot's size, kerb to kerb less the pavements.
    Engine::Vec2 Half() const;
};

/// The lots of a layout in reading order; empty when the layout is malformed (a small letter with no capital).
std::vector<Region> RegionsOf(const Layout& layout);
/// The region each cell belongs to, an index into `RegionsOf`.
std::array<std::array<int, kCells>, kCells> CellRegions(const Layout& layout, const std::vector<Region>& regions);
/// The middle of street line `index` (0 to 6): x for a north-south street, z for an east-west one (0 is north).
float LineX(int index);
float LineZ(int index);

/// The block layouts of the city, at least sixteen.
const std::vector<Layout>& Layouts();

}  // namespace Wavebreak::StreetGrid
