/*
 * Deals out cells of a cone's cap and turns a cell into a random direction. `reset_quadrants` has
 * to come first, as it sizes the grid and fills the bit mask that `get_next_quadrant` scans with a
 * cursor. `perturb_direction` then picks a point in the cell.
 */
#include "player/cruise/DropletCells.h"

#include <bit>

#include "foundation/math/xVec3.h"
#include "player/cruise/cruiseShared.h"

namespace cruise_bubble {

void DropletCells::reset_quadrants(u32 droplets, float halfAngle) {
    cursor = 0;
    columns = static_cast<u32>(xsqrt(static_cast<float>(droplets)));
    // Rounds up, so 7 droplets get 2 columns and 4 rows, and one of the 8 cells is dropped at
    // random. Zero droplets would divide by zero.
    const u32 rows = (droplets + columns - 1) / columns;
    // Bands of equal height on a sphere have equal area.
    row_height = (1.0f - icos(halfAngle)) / static_cast<float>(rows);
    column_width = twoPi / static_cast<float>(columns);

    // The mask has 32 bits; 30 droplets take 5 columns by 6 rows, which still fits.
    free_cells = (1u << rows * columns) - 1;
    for (u32 left = rows * columns; left > droplets; --left) {
        dropFreeCell(randomBelow(left));
    }
}

void DropletCells::dropFreeCell(u32 which) {
    u32 rest = free_cells;
    for (u32 skipped = 0; skipped < which; ++skipped) {
        // Clears the lowest set bit, so the loop skips `which` free cells.
        rest &= rest - 1;
    }
    free_cells &= ~(1u << std::countr_zero(rest));
}

DropletCells::Cell DropletCells::get_next_quadrant() {
    if (free_cells >> cursor == 0) {
        cursor = 0;
    }
    const u32 cell = cursor + std::countr_zero(free_cells >> cursor);
    cursor = cell + 1;

    const u32 row = cell / columns;
    const float highest = 1.0f - static_cast<float>(row) * row_height;
    const float firstAngle = static_cast<float>(cell % columns) * column_width;
    return {highest - row_height, highest, firstAngle, firstAngle + column_width};
}

xVec3 perturb_direction(const xVec3& dir, const DropletCells::Cell& cell) {
    const float angle = LERP(xurand(), cell.firstAngle, cell.lastAngle);
    const float height = LERP(xurand(), cell.lowest, cell.highest);
    const float radius = xsqrt(1.0f - SQ(height));

    const xVec3 at = {radius * icos(angle), radius * isin(angle), height};
    // The helper axis is chosen by height so that it's never parallel to `at`, which would leave
    // no normal.
    const xVec3 up = at.cross(std::fabs(height) > 0.5f ? g_X3 : g_Z3).normal();
    return {up.cross(at).dot(dir), up.dot(dir), at.dot(dir)};
}

}  // namespace cruise_bubble
