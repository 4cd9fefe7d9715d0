#pragma once

#include "platform/base/vectors.h"

namespace cruise_bubble {

/// Spreads droplets evenly over a cone: its cap is cut into cells of equal area, and each droplet
/// takes a random direction in a cell of its own.
class DropletCells {
public:
    /// Heights are along the cone's axis, on the unit sphere, and angles are about it.
    struct Cell {
        float lowest, highest;
        float firstAngle, lastAngle;
    };

    /// For 1 to 30 droplets.
    void reset_quadrants(u32 droplets, float halfAngle);

    /// Starts over when all have been handed out.
    Cell get_next_quadrant();

private:
    void dropFreeCell(u32 which);

    u32 cursor = 0;
    u32 free_cells = 0;  ///< A bit for each cell that gets a droplet.
    u32 columns = 1;
    float row_height = 0.0f;
    float column_width = 0.0f;
};

/// `dir`, turned away by as much as a random point of the cell lies off the axis.
xVec3 perturb_direction(const xVec3& dir, const DropletCells::Cell& cell);

}  // namespace cruise_bubble
