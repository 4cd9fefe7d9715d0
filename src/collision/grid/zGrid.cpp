/*
 * Spreads the scene's entities over a fine grid for colliders and pickups, a coarse one for
 * colliders too big for it, and one for NPCs. Setup lays the grids and then runs a reset, which
 * refreshes each bound and passes the entity to the same update that later movement uses. That
 * update reads the entity's own link to tell whether to remove it, move it between cells or choose
 * a grid for it. Until setup has run, and again after exit, updates do nothing.
 */
#include "collision/grid/zGrid.h"

#include <algorithm>

#include "foundation/text/xStrHash.h"
#include "world/entity/xEnt.h"
#include "world/scene/zScene.h"

xGrid colls_grid;
xGrid colls_oso_grid;
xGrid npcs_grid;

namespace {

bool zGridInitted = false;

/// Props that nothing collides with, but that shadows must find in the grids.
constexpr u32 shadowReceiverModels[] = {
    xStrHash("doormat"),
    xStrHash("lily_pad"),
    xStrHash("picnic_blanket"),
};

struct Resolution {
    float cellSize;  ///< The least that a cell measures, unless the whole scene is smaller.
    int maxCells;

    u16 cellsFor(float extent) const {
        // With cells of 10 and at most 32 of them, an extent of 500 asks for 50 cells and gets 32
        // of about 15.6 each, while an extent of 5 still gets one.
        return static_cast<u16>(std::clamp(saturate<int>(extent / cellSize), 1, maxCells));
    }
};

constexpr Resolution collisionResolution = {10.0f, 32};
constexpr Resolution oversizeResolution = {60.0f, 8};
constexpr Resolution npcResolution = {20.0f, 16};

/// The number of cells follows from `measure`.
void layGrid(xGrid& grid, GridID id, const xBox& area, const xBox& measure, Resolution resolution) {
    const xVec3 extent = measure.upper - measure.lower;
    xGridInit(&grid, area, resolution.cellsFor(extent.x), resolution.cellsFor(extent.z), id);
}

// Must run before the entities are filed: the Shadow bit is what lets belongsInGrids() accept
// these props.
void hack_flag_shadows(zScene* scene) {
    for (xBase* object : scene->objects()) {
        xEnt* ent = entityCast(object);
        if (ent && ent->asset &&
            std::ranges::count(shadowReceiverModels, ent->asset->modelID.get()) != 0) {
            ent->gatheredBy.set(CollisionClass::Shadow);
            ent->baseFlags.set(BaseFlag::ReceivesShadows);
            ent->asset->baseFlags.set(BaseFlag::ReceivesShadows);
        }
    }
}

// Only the reset leaves these types out; zGridUpdateEnt() itself does not look at this list.
bool isFiledAtReset(BaseType type) {
    return type != BaseType::Trigger && type != BaseType::Player && type != BaseType::UI &&
           type != BaseType::UIFont;
}

// A pickup is filed whatever its gathered-by mask says.
bool belongsInGrids(const xEnt* ent) {
    return ent->gatheredBy.hasAny(characterClasses | CollisionClass::Shadow) ||
           ent->baseType == BaseType::Pickup;
}

/// Files the entity in the first grid whose cells can hold it, or else in the last one's oversize
/// list.
void fileInFirstThatFits(xEnt* ent, std::initializer_list<xGrid*> grids) {
    const auto tooBig = [&](const xGrid* grid) { return xGridEntIsTooBig(grid, ent); };
    const auto* fitting = std::ranges::find_if_not(grids, tooBig);
    // Counts the grids that were too small: 0 if the first one fits, 1 if the second does, 2 if
    // neither of two does.
    ent->gridLink.oversize_level = static_cast<u8>(fitting - grids.begin());
    // If no grid fits, `fitting` is the end of the list, and the minimum steps back to the last
    // grid, which takes the entity as oversize.
    xGridAdd(*std::min(fitting, grids.end() - 1), ent);
}

xGrid* gridOf(GridID id) {
    switch (id) {
        case GridID::Collision:
            return &colls_grid;
        case GridID::OversizeCollision:
            return &colls_oso_grid;
        case GridID::Npcs:
            return &npcs_grid;
        case GridID::None:
            break;
    }
    return nullptr;
}

}  // namespace

void zGridInit(zScene* scene) {
    // A count left over from an earlier scene would keep links from leaving their lists.
    gGridIterActive = 0;
    xGridForgetParked();
    const xBox& area = xEntGetAllEntsBox();

    // Odd margins keep the cells of the two collision grids from lining up.
    const xBox widened = {area.upper + xVec3{3.4567f, 0.0f, 3.4567f},
                          area.lower - xVec3{1.0f, 0.0f, 1.0f}};
    layGrid(colls_grid, GridID::Collision, area, area, collisionResolution);
    layGrid(colls_oso_grid, GridID::OversizeCollision, widened, widened, oversizeResolution);
    // The count comes from the widened box but the cells cover the plain one: an area 96 wide is
    // measured as 100.4567 and gets 5 columns, not 4.
    layGrid(npcs_grid, GridID::Npcs, area, widened, npcResolution);

    zGridInitted = true;
    zGridReset(scene);
}

void zGridReset(zScene* scene) {
    hack_flag_shadows(scene);
    for (xBase* object : scene->objects()) {
        xEnt* ent = entityCast(object);
        if (!ent || !isFiledAtReset(ent->baseType)) {
            continue;
        }
        if (ent->model) {
            const auto updateBound = ent->boundUpdate ? ent->boundUpdate : xEntDefaultBoundUpdate;
            // The bound has to be current before filing, which goes by its centre and its size.
            updateBound(ent, xEntGetPos(ent));
        }
        zGridUpdateEnt(ent);
    }
}

void zGridExit(zScene*) {
    xGridKill(&colls_grid);
    xGridKill(&colls_oso_grid);
    xGridKill(&npcs_grid);
    gGridIterActive = 0;
    zGridInitted = false;
}

void zGridUpdateEnt(xEnt* ent) {
    if (!zGridInitted) {
        return;
    }
    xGrid* grid = gridOf(ent->gridLink.owner_grid);
    if (!belongsInGrids(ent)) {
        xGridRemove(&ent->gridLink);
    } else if (grid) {
        // An entity in the oversize list has no cell to change, so moving it leaves its link
        // alone. A grid is chosen only for an entity that is in none.
        const bool isOversize = ent->gridLink.head == &grid->oversize;
        if (!isOversize) {
            xGridUpdate(grid, ent);
        }
    } else if (ent->collisionClass == CollisionClass::Npc) {
        fileInFirstThatFits(ent, {&npcs_grid});
    } else {
        fileInFirstThatFits(ent, {&colls_grid, &colls_oso_grid});
    }
}
