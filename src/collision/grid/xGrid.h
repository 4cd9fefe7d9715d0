#pragma once

/// A uniform grid over the ground plane in which entities are filed by the centre of their bound.
/// Only entities smaller than a quarter of a cell go into cells, so a query need look no further
/// than that beyond its own reach. The others share one oversize list.

#include "collision/shapes/xQuickCull.h"

struct xEnt;

enum class GridID : u8 { None, Collision, OversizeCollision, Npcs };

/// An entity's link. It is in one list at most.
struct xGridBound {
    xEnt* data = nullptr;
    s16 cell_x = -1;
    s16 cell_z = -1;
    GridID owner_grid = GridID::None;
    u8 oversize_level = 0;  ///< How many grids the entity was too big for.
    bool removed = false;   ///< Its removal waits for the open iterations to end.
    u8 marker = 0;
    bool parked = false;  ///< Held out of its list, to which it still belongs: see `xGridPark`.
    xGridBound** head = nullptr;
    /// The next link in its list, or while this one is held, the next held link.
    xGridBound* next = nullptr;
    u64 filed = 0;  ///< When it went into its list.
};

struct xGrid {
    GridID grid_id = GridID::None;
    u16 cells_x = 0;
    u16 cells_z = 0;
    float grid_min_x = 0.0f;
    float grid_min_z = 0.0f;
    float grid_max_x = 0.0f;
    float grid_max_z = 0.0f;
    float cell_size_x = 0.0f;
    float cell_size_z = 0.0f;
    float inv_cell_size_x = 0.0f;
    float inv_cell_size_z = 0.0f;
    float max_radius = 0.0f;       ///< An entity this large is oversize.
    xGridBound** cells = nullptr;  ///< List heads, row by row, in the scene's memory level.
    xGridBound* oversize = nullptr;
};

/// A cell's column and row.
struct GridIndex {
    int x = 0;
    int z = 0;
};

struct xGridIterator {
    xGridBound** head = nullptr;  ///< Null once closed.
    xGridBound* current = nullptr;
    bool skippedRemoved = false;
};

/// How many iterations are open. While any is, no link leaves its list.
extern int gGridIterActive;

/// For a link in no list, nor held out of one.
void xGridBoundInit(xGridBound* link, xEnt* owner);

void xGridInit(xGrid* grid, const xBox& area, u16 columns, u16 rows, GridID id);
void xGridEmpty(xGrid* grid);
void xGridKill(xGrid* grid);

/// These fail for a link that would have to leave a list during an iteration.
bool xGridAddToCell(xGridBound** head, xGridBound* link);
bool xGridAdd(xGrid* grid, xGridBound* link, int x, int z);
bool xGridAdd(xGrid* grid, xEnt* ent);

/// False when the removal has to wait.
bool xGridRemove(xGridBound* link);

/// Moves the entity to the cell that it is in now.
void xGridUpdate(xGrid* grid, xEnt* ent);

bool xGridEntIsTooBig(const xGrid* grid, const xEnt* ent);

/// Holding a link out of its list while no query can take its entity: a collected pickup, which
/// only the player's touch would look at and would pass by, need not be walked past by every
/// other query around it. A held link still belongs to its list for every other call here, and
/// goes back where it stood: a list runs from the link filed last to the one filed first, so
/// every list keeps the order it would have had. Holding fails while an iteration is open, and for
/// a link that is in no list or waits for its removal.
bool xGridPark(xGridBound* link);
void xGridUnpark(xGridBound* link);

/// Puts back the held links for which `wakes(ent, data)` holds.
void xGridUnparkWhere(bool (*wakes)(xEnt* ent, void* data), void* data);

/// Lets go of every held link without touching it, for a scene whose entities are all new.
void xGridForgetParked();

/// The cell of a point; the nearest one for a point outside the grid.
GridIndex get_grid_index(const xGrid& grid, float x, float z);
void xGridGetCell(const xGrid* grid, float x, float y, float z, int& cellX, int& cellZ);

/// Returns the head of the cell's list, or null for an entity without a bound.
xGridBound** xGridGetCell(const xGrid* grid, const xEnt* ent, int& cellX, int& cellZ);

/// An iteration closes by itself at the end of its list. A caller that stops early closes it.
xGridBound* xGridIterFirstCell(xGridBound** head, xGridIterator& it);
xGridBound* xGridIterFirstCell(xGrid* grid, int x, int z, xGridIterator& it);
xGridBound* xGridIterFirstCell(xGrid* grid, float x, float y, float z, int& cellX, int& cellZ,
                               xGridIterator& it);
xGridBound* xGridIterNextCell(xGridIterator& it);
void xGridIterClose(xGridIterator& it);

/// Answers whether the query shall go on.
using xGridEntCB = bool (*)(xEnt* ent, void* data);

/// Visits the entities whose codes overlap `code` in the four cells nearest to `pos`, and then the
/// oversize ones.
void xGridCheckPosition(xGrid* grid, const xVec3& pos, const xQCData& code, xGridEntCB visit,
                        void* data);

/// Visits the entities whose codes overlap `code`: the oversize ones, and then those of every cell
/// from which they could reach `bound`.
void xGridCheckBound(xGrid* grid, const xBound& bound, const xQCData& code, xGridEntCB visit,
                     void* data);

/// The same for a function object `bool visit(xEnt*)`.
template <class Visitor>
void xGridCheckPosition(xGrid* grid, const xVec3& pos, const xQCData& code, Visitor visit) {
    const xGridEntCB call = [](xEnt* ent, void* self) -> bool {
        return (*static_cast<Visitor*>(self))(ent);
    };
    xGridCheckPosition(grid, pos, code, call, &visit);
}

template <class Wakes>
void xGridUnparkWhere(Wakes wakes) {
    const auto call = [](xEnt* ent, void* self) -> bool {
        return (*static_cast<Wakes*>(self))(ent);
    };
    xGridUnparkWhere(call, &wakes);
}

template <class Visitor>
void xGridCheckBound(xGrid* grid, const xBound& bound, const xQCData& code, Visitor visit) {
    const xGridEntCB call = [](xEnt* ent, void* self) -> bool {
        return (*static_cast<Visitor*>(self))(ent);
    };
    xGridCheckBound(grid, bound, code, call, &visit);
}
