/*
 * Files objects by position into a box cut into regular cells, each a linked list with its own
 * count. Building works out the cell size and allocates the cells; insertion turns a position into
 * a cell index and appends a new link there; an update moves that same link once the index has
 * changed. An object's cell is not stored with it, so the caller keeps the returned index and
 * hands it to the next update. Positions outside the box share one extra list.
 */
#include "collision/grid/xPartition.h"

#include <algorithm>

#include "collision/surfaces/xVolume.h"
#include "foundation/memory/xMemMgr.h"
#include "world/scene/xEnv.h"

namespace {

// The assignment replaces the whole partition, so the outside list starts empty too, and links
// from an earlier build are dropped without being freed. The counts must be positive, since they
// divide the extent and size the array.
void build(_tagPartition* partition, const xBox& box, int nx, int ny, int nz) {
    const xVec3 extent = box.upper - box.lower;
    *partition = {
        .part_min = box.lower,
        .part_max = box.upper,
        .part_cell_size = {extent.x / static_cast<float>(nx), extent.y / static_cast<float>(ny),
                           extent.z / static_cast<float>(nz)},
        .part_count_x = nx,
        .part_count_y = ny,
        .part_count_z = nz,
        .part_spaces = xMemNewArray<_tagPartSpace>(static_cast<u32>(nx * ny * nz))};
}

int indexAt(const _tagPartition* partition, const xVec3& pos) {
    if (!xPointInBox({partition->part_max, partition->part_min}, pos)) {
        return partitionOutside;
    }
    const xVec3 offset = pos - partition->part_min;
    const auto cellOn = [&](int axis, int count) {
        // The fallback of 0 serves a box that is flat along this axis, whose cells measure nothing
        // there.
        const float cell = divideOr(offset[axis], partition->part_cell_size[axis], 0.0f);
        // A position on the upper face divides to the count itself: 40 / 10 gives 4 in a row of
        // four cells, which becomes cell 3.
        return std::min(saturate<int>(cell), count - 1);
    };
    return xPartitionGetTrueIdx(partition, cellOn(0, partition->part_count_x),
                                cellOn(1, partition->part_count_y),
                                cellOn(2, partition->part_count_z));
}

_tagPartSpace* spaceAt(_tagPartition* partition, int index) {
    return index == partitionOutside ? &partition->part_outside : &partition->part_spaces[index];
}

// Starts at the sentinel, so an empty list needs no case of its own. The walk to the end keeps the
// order of arrival, at a cost that grows with the list.
void append(_tagPartSpace* space, _tagPartLink* link) {
    _tagPartLink* last = &space->part_head;
    while (last->next) {
        last = last->next;
    }
    last->next = link;
    link->next = nullptr;
    ++space->part_entries;
}

_tagPartLink* PartitionGetFreeLink() {
    return xMemNew<_tagPartLink>();
}

void PartitionSpaceInsert(_tagPartSpace* space, void* object) {
    _tagPartLink* link = PartitionGetFreeLink();
    link->data = object;
    append(space, link);
}

}  // namespace

void xPartitionVolume(_tagPartition* partition, xVolume* volume, int nx, int ny, int nz) {
    xBox box;
    xBoundGetBox(box, volume->GetBound());
    build(partition, box, nx, ny, nz);
}

void xPartitionWorld(_tagPartition* partition, xEnv* env, int nx, int ny, int nz) {
    build(partition, xEnvGetBBox(env), nx, ny, nz);
}

int xPartitionInsert(_tagPartition* partition, void* object, const xVec3& pos) {
    const int index = indexAt(partition, pos);
    PartitionSpaceInsert(spaceAt(partition, index), object);
    return index;
}

int xPartitionUpdate(_tagPartition* partition, void* object, int oldIndex, const xVec3& pos) {
    const int index = indexAt(partition, pos);
    // An object that stays in its cell keeps its place in the list.
    if (index != oldIndex) {
        xPartitionSpaceMove(spaceAt(partition, oldIndex), spaceAt(partition, index), object);
    }
    return index;
}

// x runs fastest, then z, then y. With 4 columns and 3 rows, cell x 1, y 2, z 2 has the index 4 *
// (2 + 2 * 3) + 1 = 33. Nothing checks the range.
int xPartitionGetTrueIdx(const _tagPartition* partition, int x, int y, int z) {
    return partition->part_count_x * (z + y * partition->part_count_z) + x;
}

void xPartitionSpaceMove(_tagPartSpace* from, _tagPartSpace* to, const void* object) {
    for (_tagPartLink* before = &from->part_head; before->next; before = before->next) {
        if (_tagPartLink* link = before->next; link->data == object) {
            before->next = link->next;
            --from->part_entries;
            // The link must be unhooked by now, because append() overwrites its `next`. Only the
            // first link that holds the object moves.
            append(to, link);
            return;
        }
    }
}
