/*
 * Sorts entities into a flat grid of cells over x and z, so that a query looks only at the lists
 * near a point or bound. An entity's link is filed in one list: that of the cell holding its
 * centre, or the grid's oversize list when it is too big for a cell. Queries walk these lists
 * through an iterator and hand a callback the entities whose cull codes meet theirs. While an
 * iterator is open, a removal only marks the link, so that the walk stays whole. A link can also
 * be parked: out of its list, but able to return to its old place.
 */
#include "collision/grid/xGrid.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "foundation/memory/xMemMgr.h"
#include "world/entity/xEnt.h"

// Counts the open iterations over all grids together. While it is above zero, xGridRemove only
// marks links, and parking or refiling a filed link is refused.
int gGridIterActive = 0;

namespace {

/// Counts the filings, so that a list runs from its greatest count to its least.
u64 filings = 0;

/// The held links, chained through their `next`.
xGridBound* parkedLinks = nullptr;

constexpr u8 initialisedMarker = 0xEA;

/// How far, in cells, an entity may reach out of the cell that it is filed in.
constexpr float overhang = 0.25f;

// A nearly flat extent gives 1 instead of a division by almost zero. Ten cells over 200 units give
// 0.05.
float cellsPerUnit(u16 count, float extent) {
    return std::fabs(extent) <= 0.001f ? 1.0f : static_cast<float>(count) / extent;
}

// Saturates before clamping, so that a huge offset still converts to an int. Positions outside the
// grid land in its border cells: of ten cells, -3.2 gives 0 and 12.7 gives 9.
int clampedCell(float offsetInCells, u16 count) {
    return range_limit(saturate<int>(offsetInCells), 0, count - 1);
}

bool holdsCell(const xGrid* grid, int x, int z) {
    return x >= 0 && x < grid->cells_x && z >= 0 && z < grid->cells_z;
}

// Cells lie row by row along x: with ten columns, cell (3, 2) is entry 23. The indices are not
// checked here.
xGridBound** headOf(const xGrid* grid, int x, int z) {
    return &grid->cells[z * grid->cells_x + x];
}

/// Takes the link out of the chain of held links.
void leaveParking(xGridBound* link) {
    // The link must be in the chain, for the walk has no other end.
    xGridBound** slot = &parkedLinks;
    while (*slot != link) {
        slot = &(*slot)->next;
    }
    *slot = link->next;
    link->next = nullptr;
    link->parked = false;
}

// A filed or parked link keeps the address of its list's head, so its grid shows in whether that
// address is the oversize head or lies within the cell array.
bool isOfGrid(const xGrid& grid, const xGridBound& link) {
    const std::span cells(grid.cells, std::size_t{grid.cells_x} * grid.cells_z);
    return link.head == &grid.oversize ||
           (!cells.empty() && link.head >= &cells.front() && link.head <= &cells.back());
}

void emptyList(xGridBound*& head) {
    while (xGridBound* link = head) {
        // The head moves on first, because the initialisation wipes the link's `next`.
        head = link->next;
        xGridBoundInit(link, link->data);
    }
}

/// Takes out the link that `slot` points at.
void unlink(xGridBound*& slot) {
    // `slot` may be the `next` of the link before, so the successor is stored there before this
    // link is reset. The reset also clears `head`, which marks the link as unfiled.
    xGridBound* link = slot;
    slot = link->next;
    *link = {.data = link->data, .oversize_level = link->oversize_level, .marker = link->marker};
}

void unlinkRemoved(xGridBound** slot) {
    while (*slot) {
        if ((*slot)->removed) {
            unlink(*slot);
        } else {
            // Steps on only past a link that stays. After an unlink the slot already holds the
            // successor, which may be marked as well.
            slot = &(*slot)->next;
        }
    }
}

bool fileInCell(xGrid* grid, xGridBound& link, GridIndex cell) {
    if (!xGridAdd(grid, &link, cell.x, cell.z)) {
        return false;
    }
    // Written only after the add, since refiling a filed link resets these fields on the way.
    link.cell_x = static_cast<s16>(cell.x);
    link.cell_z = static_cast<s16>(cell.z);
    link.owner_grid = grid->grid_id;
    return true;
}

GridIndex cellOf(const xGrid* grid, const xEnt* ent) {
    return get_grid_index(*grid, ent->bound.center().x, ent->bound.center().z);
}

/// The iteration's steps, here where the queries can have them inline: a query walks some fifty
/// links for each entity that moves, and an iterator that an outside call could see would have to
/// be written back to memory at every link.
xGridBound* openIteration(xGridBound** head, xGridIterator& it) {
    it = {};
    // An empty list is not counted and leaves the iterator without a head, so closing it changes
    // nothing.
    if (*head) {
        it = {.head = head, .current = *head};
        ++gGridIterActive;
    }
    return it.current;
}

[[gnu::noinline]] void unlinkRemovedOf(xGridIterator& it) {
    unlinkRemoved(it.head);
}

void closeIteration(xGridIterator& it) {
    // The test of `head` keeps a second close from lowering the count twice. Marked links are
    // unlinked only when the last open iteration ends, as another iterator might still stand on
    // one.
    if (it.head && --gGridIterActive == 0 && it.skippedRemoved) {
        unlinkRemovedOf(it);
    }
    it = {};
}

xGridBound* nextLink(xGridIterator& it) {
    while (it.current && (it.current = it.current->next)) {
        if (!it.current->removed) {
            return it.current;
        }
        it.skippedRemoved = true;
    }
    // Reaching the end closes the iteration, so a caller has to close it only when leaving early.
    closeIteration(it);
    return nullptr;
}

/// `xQuickCullIsects` as one comparison of eight bytes, without a branch: a query tests some fifty
/// codes, and which of them meet is as good as random. A code's upper half is turned over (not x
/// runs down as x runs up, and for every byte), so that both halves of the test are one "above".
class CodeTest {
public:
    explicit CodeTest(const xQCData& code)
        : limits_(std::bit_cast<Bytes>(xQCData{.min_x = code.max_x,
                                               .min_y = code.max_y,
                                               .min_z = code.max_z,
                                               .max_x = static_cast<s8>(~code.min_x),
                                               .max_y = static_cast<s8>(~code.min_y),
                                               .max_z = static_cast<s8>(~code.min_z)})) {}

    bool meets(const xQCData& other) const {
        const Bytes turned = std::bit_cast<Bytes>(other) ^ upperHalf;
        // Two ranges miss when one's minimum is above the other's maximum. For a query of x from 2
        // to 5, a minimum of 6 fails as 6 > 5, and a maximum of 1 fails as ~1 = -2 > ~2 = -3.
        // Codes that only touch still meet.
        return std::bit_cast<u64>((turned > limits_) & comparedBytes) == 0;
    }

private:
    using Bytes = s8 __attribute__((vector_size(8)));
    static constexpr Bytes upperHalf = {0, 0, 0, 0, -1, -1, -1, -1};
    /// Not the copies of z.
    static constexpr Bytes comparedBytes = {-1, -1, -1, 0, -1, -1, -1, 0};

    Bytes limits_;
};

/// Each step answers whether the query goes on.
struct Query {
    xGrid* grid;
    CodeTest code;
    xGridEntCB visit;
    void* data;

    bool visitList(xGridBound** head) const {
        xGridIterator it;
        for (xGridBound* link = openIteration(head, it); link; link = nextLink(it)) {
            if (code.meets(link->data->bound.cull) && !visit(link->data, data)) {
                // Without this the count would stay raised, and later removals would only mark
                // their links.
                closeIteration(it);
                return false;
            }
        }
        return true;
    }

    bool visitCell(int x, int z) const {
        // A cell off the grid counts as visited, so that queries at the border go on with their
        // other cells.
        return !holdsCell(grid, x, z) || visitList(headOf(grid, x, z));
    }

    bool visitOversize() const { return visitList(&grid->oversize); }
};

/// A cell, and the three that meet it at the corner nearest to `pos`.
std::span<const GridIndex> stepsAround(const xGrid& grid, GridIndex cell, const xVec3& pos) {
    // Indexed by the half of the cell in x, then in z. In the upper x half and lower z half, the
    // steps lead to the cell itself, then (1, 0), (1, -1) and (0, -1). Four cells are enough
    // because a filed entity reaches at most a quarter cell out of its own, while the neighbours
    // left out begin at least half a cell away. The table is static as the returned span points
    // into it.
    static constexpr GridIndex steps[2][2][4] = {
        {{{0, 0}, {0, -1}, {-1, -1}, {-1, 0}}, {{0, 0}, {-1, 0}, {-1, 1}, {0, 1}}},
        {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
    };
    const float middleX = grid.grid_min_x + (static_cast<float>(cell.x) + 0.5f) * grid.cell_size_x;
    const float middleZ = grid.grid_min_z + (static_cast<float>(cell.z) + 0.5f) * grid.cell_size_z;
    return steps[pos.x >= middleX][pos.z >= middleZ];
}

}  // namespace

// Overwrites the link without taking it out of a list. On a link still filed, this would cut the
// list off behind it.
void xGridBoundInit(xGridBound* link, xEnt* owner) {
    *link = {.data = owner, .marker = initialisedMarker};
}

// The size limit for cell entities comes from the shorter cell side: cells of 8 by 12 give a
// `max_radius` of 2.
void xGridInit(xGrid* grid, const xBox& area, u16 columns, u16 rows, GridID id) {
    const xVec3 extent = area.upper - area.lower;
    const float cellSizeX = extent.x / static_cast<float>(columns);
    const float cellSizeZ = extent.z / static_cast<float>(rows);
    *grid = {.grid_id = id,
             .cells_x = columns,
             .cells_z = rows,
             .grid_min_x = area.lower.x,
             .grid_min_z = area.lower.z,
             .grid_max_x = area.upper.x,
             .grid_max_z = area.upper.z,
             .cell_size_x = cellSizeX,
             .cell_size_z = cellSizeZ,
             .inv_cell_size_x = cellsPerUnit(columns, extent.x),
             .inv_cell_size_z = cellsPerUnit(rows, extent.z),
             .max_radius = overhang * std::min(cellSizeX, cellSizeZ),
             .cells = xMemNewArray<xGridBound*>(std::size_t{columns} * rows)};
}

void xGridEmpty(xGrid* grid) {
    // Parked links are in no list, so they go back first. Otherwise the emptying would miss them,
    // and they would keep a head in this grid.
    xGridUnparkWhere([&](xEnt* ent) { return isOfGrid(*grid, ent->gridLink); });
    std::ranges::for_each(std::span(grid->cells, std::size_t{grid->cells_x} * grid->cells_z),
                          emptyList);
    emptyList(grid->oversize);
}

void xGridKill(xGrid* grid) {
    xGridEmpty(grid);
    // Without cells, a query that comes too late finds nothing.
    *grid = {};
}

bool xGridAddToCell(xGridBound** head, xGridBound* link) {
    // A link belongs to one list at a time, so a filed one is removed first. During an iteration
    // that can't be done, and the link stays where it was.
    if (link->head && (gGridIterActive != 0 || !xGridRemove(link))) {
        return false;
    }
    link->head = head;
    link->next = *head;
    // A growing number given at each push to the front keeps the list in falling order, which
    // xGridUnpark relies on to find a link's place.
    link->filed = ++filings;
    *head = link;
    return true;
}

bool xGridAdd(xGrid* grid, xGridBound* link, int x, int z) {
    return xGridAddToCell(headOf(grid, x, z), link);
}

bool xGridAdd(xGrid* grid, xEnt* ent) {
    xGridBound& link = ent->gridLink;
    if (!xGridEntIsTooBig(grid, ent)) {
        // The kind is tested before the cell is worked out, so an entity without a bound is
        // refused and its centre never read.
        return ent->bound.kind != XBOUND_NONE && fileInCell(grid, link, cellOf(grid, ent));
    }
    if (!xGridAddToCell(&grid->oversize, &link)) {
        return false;
    }
    link.owner_grid = grid->grid_id;
    return true;
}

bool xGridRemove(xGridBound* link) {
    if (!link->head) {
        return true;
    }
    // The walk below looks for the link in its own list, so a parked one has to return there
    // first.
    if (link->parked) {
        xGridUnpark(link);
    }
    if (gGridIterActive != 0) {
        // The link keeps its `next`, so an iterator standing on it can still go on. False tells
        // the caller that it is still filed.
        link->removed = true;
        return false;
    }
    xGridBound** slot = link->head;
    while (*slot != link) {
        slot = &(*slot)->next;
    }
    unlink(*slot);
    return true;
}

void xGridUpdate(xGrid* grid, xEnt* ent) {
    xGridBound& link = ent->gridLink;
    const GridIndex cell = cellOf(grid, ent);
    const bool changed = cell.x != link.cell_x || cell.z != link.cell_z;
    // An entity still in the same cell keeps its link untouched, along with its place in the list.
    if (changed && xGridRemove(&link)) {
        fileInCell(grid, link, cell);
    }
}

bool xGridEntIsTooBig(const xGrid* grid, const xEnt* ent) {
    const xBound& bound = ent->bound;
    const xVec3 size = bound.box.upper - bound.box.lower;
    // Compares squares to spare the root: the full diagonal against twice `max_radius`. With a
    // `max_radius` of 2 the limit is 16, so a box of 3 by 3 (18) is too big and one of 2 by 3 (13)
    // fits.
    const float diagonalLimit2 = 4.0f * SQ(grid->max_radius);
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return bound.sphere.r >= grid->max_radius;
        case XBOUND_BOX:
            return size.horizontal().length2() >= diagonalLimit2;
        case XBOUND_OBB: {
            const xMat4x3& mat = *bound.mat;
            const xVec3 scale2 = {mat.right.length2(), mat.up.length2(), mat.at.length2()};
            // The squared lengths of the matrix axes bring in its scale. Height counts here,
            // unlike for the plain box, since a rotation can lay it flat.
            return (size * size).dot(scale2) >= diagonalLimit2;
        }
        case XBOUND_NONE:
            break;
    }
    return false;
}

bool xGridPark(xGridBound* link) {
    // Parking moves `next` over to the held chain, which would lead an open iterator out of its
    // list. Marked links are refused too, as they await unlinking.
    if (gGridIterActive != 0 || !link->head || link->removed || link->parked) {
        return false;
    }
    xGridBound** slot = link->head;
    while (*slot != link) {
        slot = &(*slot)->next;
    }
    *slot = link->next;
    link->next = std::exchange(parkedLinks, link);
    link->parked = true;
    return true;
}

void xGridUnpark(xGridBound* link) {
    leaveParking(link);
    // Past the links filed after it, which stand before it, as they would have.
    xGridBound** slot = link->head;
    // In a list filed as 9, 7, 4, a link filed as 6 passes 9 and 7 and goes in before 4.
    while (*slot && (*slot)->filed > link->filed) {
        slot = &(*slot)->next;
    }
    link->next = *slot;
    *slot = link;
}

void xGridUnparkWhere(bool (*wakes)(xEnt* ent, void* data), void* data) {
    for (xGridBound* link = parkedLinks; link;) {
        // Read beforehand, because unparking points `next` into the cell's list.
        xGridBound* const next = link->next;
        if (wakes(link->data, data)) {
            xGridUnpark(link);
        }
        link = next;
    }
}

void xGridForgetParked() {
    // Drops only the chain's start. The links still say that they are parked, so they need a fresh
    // xGridBoundInit before they are used again.
    parkedLinks = nullptr;
}

GridIndex get_grid_index(const xGrid& grid, float x, float z) {
    return {clampedCell((x - grid.grid_min_x) * grid.inv_cell_size_x, grid.cells_x),
            clampedCell((z - grid.grid_min_z) * grid.inv_cell_size_z, grid.cells_z)};
}

void xGridGetCell(const xGrid* grid, float x, float /*y*/, float z, int& cellX, int& cellZ) {
    const GridIndex cell = get_grid_index(*grid, x, z);
    cellX = cell.x;
    cellZ = cell.z;
}

xGridBound** xGridGetCell(const xGrid* grid, const xEnt* ent, int& cellX, int& cellZ) {
    if (ent->bound.kind == XBOUND_NONE) {
        return nullptr;
    }
    const xVec3& center = ent->bound.center();
    xGridGetCell(grid, center.x, center.y, center.z, cellX, cellZ);
    return headOf(grid, cellX, cellZ);
}

xGridBound* xGridIterFirstCell(xGridBound** head, xGridIterator& it) {
    return openIteration(head, it);
}

xGridBound* xGridIterFirstCell(xGrid* grid, int x, int z, xGridIterator& it) {
    if (!holdsCell(grid, x, z)) {
        // Leaves the iterator closed, so that a caller may still step or close it.
        it = {};
        return nullptr;
    }
    return openIteration(headOf(grid, x, z), it);
}

xGridBound* xGridIterFirstCell(xGrid* grid, float x, float y, float z, int& cellX, int& cellZ,
                               xGridIterator& it) {
    xGridGetCell(grid, x, y, z, cellX, cellZ);
    return xGridIterFirstCell(grid, cellX, cellZ, it);
}

xGridBound* xGridIterNextCell(xGridIterator& it) {
    return nextLink(it);
}

void xGridIterClose(xGridIterator& it) {
    closeIteration(it);
}

void xGridCheckPosition(xGrid* grid, const xVec3& pos, const xQCData& code, xGridEntCB visit,
                        void* data) {
    const Query query = {grid, CodeTest(code), visit, data};
    const GridIndex cell = get_grid_index(*grid, pos.x, pos.z);
    for (const GridIndex step : stepsAround(*grid, cell, pos)) {
        if (!query.visitCell(cell.x + step.x, cell.z + step.z)) {
            return;
        }
    }
    query.visitOversize();
}

void xGridCheckBound(xGrid* grid, const xBound& bound, const xQCData& code, xGridEntCB visit,
                     void* data) {
    xBox box;
    xBoundGetBox(box, bound);
    // An entity may reach a quarter cell out of its own, so the box grows by that much on each
    // side. With cells of 8 from 0, a box from 17 to 22 becomes 15 to 24 and covers cells 1 to 3.
    const float marginX = overhang * grid->cell_size_x;
    const float marginZ = overhang * grid->cell_size_z;
    const GridIndex first = get_grid_index(*grid, box.lower.x - marginX, box.lower.z - marginZ);
    const GridIndex last = get_grid_index(*grid, box.upper.x + marginX, box.upper.z + marginZ);

    const Query query = {grid, CodeTest(code), visit, data};
    // Oversize entities belong to no cell, so they are asked once, apart from the loop.
    if (!query.visitOversize()) {
        return;
    }
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.z; z <= last.z; ++z) {
            if (!query.visitCell(x, z)) {
                return;
            }
        }
    }
}
