/*
 * Holds the city's text layouts and turns them into lots with positions in metres. A layout is
 * read into regions, from which come both a map of cell owners, used to tell where streets run,
 * and each lot's middle and half-size. Rows count southward while z grows northward, so the row
 * formulas subtract from the ring's coordinate where the column ones add to its negative. The grid
 * is centred on the origin, with its outer lines at -270 and 270.
 */
#include "content/city/StreetGrid.h"

#include <cctype>

namespace Wavebreak::StreetGrid {

using namespace Engine;

Vec2 Region::Centre() const {
    // Half the span is added to reach the middle: the single cell at row 0, column 0 gives x = 0.5
    // * 90 - 270 = -225 and z = 225.
    const float x = (static_cast<float>(column) + static_cast<float>(columns) / 2) * kPitch - kRing;
    const float z = kRing - (static_cast<float>(row) + static_cast<float>(rows) / 2) * kPitch;
    return {x, z};
}

Vec2 Region::Half() const {
    // A lot of several cells also takes in the streets and pavements between them: one cell gives
    // 72 / 2 = 36, two give (180 - 90 + 72) / 2 = 81.
    return {(static_cast<float>(columns) * kPitch - kPitch + kLot) / 2,
            (static_cast<float>(rows) * kPitch - kPitch + kLot) / 2};
}

float LineX(int index) {
    return static_cast<float>(index) * kPitch - kRing;
}

float LineZ(int index) {
    return kRing - static_cast<float>(index) * kPitch;
}

namespace {

// Rows come before columns in the result, so the two-cell kinds run north to south. Any character
// without a case of its own takes a single cell.
Region Span(char kind, int row, int column) {
    switch (kind) {
        case 'L':
        case 'K':
        case 'D': return {kind, row, column, 2, 1};
        case 'S': return {kind, row, column, 2, 2};
        default: return {kind, row, column, 1, 1};
    }
}

}  // namespace

std::vector<Region> RegionsOf(const Layout& layout) {
    std::vector<Region> regions;
    std::array<std::array<bool, kCells>, kCells> taken{};
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column) {
            const char cell = layout[static_cast<size_t>(row)].at(static_cast<size_t>(column));
            if (std::islower(static_cast<unsigned char>(cell))) {
                // Reading order reaches a capital before the small letters to its right and below,
                // so a mark nobody has claimed by now has no owner and the whole layout is
                // rejected.
                if (!taken[static_cast<size_t>(row)][static_cast<size_t>(column)]) return {};
                continue;
            }
            const Region region = Span(cell, row, column);
            // Checked before the loop below, which would otherwise index past the grid for a long
            // lot starting in the last row.
            if (region.row + region.rows > kCells || region.column + region.columns > kCells) return {};
            for (int r = row; r < row + region.rows; ++r)
                for (int c = column; c < column + region.columns; ++c) {
                    const char mark = layout[static_cast<size_t>(r)].at(static_cast<size_t>(c));
                    const bool first = r == row && c == column;
                    // The other cells must carry the capital's own small letter. An 'S' at row 1,
                    // column 2 needs 's' at (1, 3), (2, 2) and (2, 3), and claims all four cells.
                    if (!first && mark != std::tolower(static_cast<unsigned char>(cell))) return {};
                    taken[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
                }
            regions.push_back(region);
        }
    return regions;
}

// The indices hold for the very list passed in, so keep its order between this call and their use.
// The layout itself is not read, and a cell that no region covers stays 0, the same as one owned
// by the first region.
std::array<std::array<int, kCells>, kCells> CellRegions(const Layout&, const std::vector<Region>& regions) {
    std::array<std::array<int, kCells>, kCells> owner{};
    for (size_t index = 0; index < regions.size(); ++index) {
        const Region& region = regions[index];
        for (int r = region.row; r < region.row + region.rows; ++r)
            for (int c = region.column; c < region.column + region.columns; ++c)
                owner[static_cast<size_t>(r)][static_cast<size_t>(c)] = static_cast<int>(index);
    }
    return owner;
}

const std::vector<Layout>& Layouts() {
    // Block 14 is the tightest grid, all small lots and no wide square; titans are given block 15 in its place.
    static const std::vector<Layout> layouts{
        Layout{"MMBMMM", "LMSsMM", "lMssBM", "MDMMLM", "MdMBlM", "MMMMMM"},
        Layout{"MLMMDM", "MlBMdM", "MMMSsM", "BMMssM", "MLMMMB", "MlMMMM"},
        Layout{"SsMMLM", "ssMBlM", "MMDMMM", "LMdMSs", "lMMMss", "MBMMMM"},
        Layout{"MMMDMM", "MBMdML", "LMMMMl", "lMSsMM", "MMssBK", "MMMMMk"},
        Layout{"MLMMMM", "MlMSsB", "MMMssM", "DMBMLM", "dMMMlM", "MMMBMM"},
        Layout{"BMMMMM", "MMLMSs", "MMlMss", "MSsMMM", "MssDMB", "MMMdMM"},
        Layout{"MMMMLM", "MDMBlM", "MdMMMM", "MMSsMD", "LMssMd", "lMMBMM"},
        Layout{"MMDMMM", "LMdSsM", "lMMssM", "MMMMMB", "MBMLMM", "MMMlMM"},
        Layout{"MSsMMM", "MssMLM", "MMMMlM", "DMBMMM", "dMMMSs", "MMBMss"},
        Layout{"MMMBMM", "MLMMDM", "MlMMdM", "SsMMMM", "ssMLMB", "MMMlMM"},
        Layout{"LMMMMM", "lMBMSs", "MMMMss", "MDMMMM", "MdMLMK", "MMMlMk"},
        Layout{"MMMMMM", "MSsMLM", "MssMlM", "MMMBMM", "DMLMMM", "dMlMMB"},
        Layout{"MMLMMM", "MMlMSs", "BMMMss", "MMDMMM", "LMdMMM", "lMMMBM"},
        Layout{"MDMMMM", "MdMMLM", "MMSslM", "MMssMM", "BMMMMM", "MMMMMM"},
        Layout{"MMMMMM", "MHMMMM", "MMMMHM", "MMBMMM", "MHMMMM", "MMMMMM"},
        Layout{"SsMMSs", "ssMMss", "MMLMMM", "MMlMMM", "SsMMSs", "ssMBss"},
        Layout{"MMMMDM", "LMSsdM", "lMssMM", "MMMMLB", "MKMMlM", "MkMMMM"},
    };
    return layouts;
}

}  // namespace Wavebreak::StreetGrid
