#pragma once

/// A box cut into regular cells, in which objects are filed by position. All its memory belongs to
/// the scene's level: a partition is built anew, never emptied.

#include "platform/base/vectors.h"

struct xEnv;
struct xVolume;

struct _tagPartLink {
    void* data = nullptr;
    _tagPartLink* next = nullptr;
};

/// One cell's objects, in the order in which they came.
struct _tagPartSpace {
    int part_entries = 0;
    _tagPartLink part_head;  ///< A sentinel before the first link.
};

struct _tagPartition {
    xVec3 part_min;
    xVec3 part_max;
    xVec3 part_cell_size;
    int part_count_x = 0;
    int part_count_y = 0;
    int part_count_z = 0;
    _tagPartSpace* part_spaces = nullptr;
    _tagPartSpace part_outside;
};

/// The cell index of everything outside the box.
inline constexpr int partitionOutside = -1;

void xPartitionVolume(_tagPartition* partition, xVolume* volume, int nx, int ny, int nz);
void xPartitionWorld(_tagPartition* partition, xEnv* env, int nx, int ny, int nz);

/// These return the index of the object's cell. The box's upper faces belong to its last cells.
int xPartitionInsert(_tagPartition* partition, void* object, const xVec3& pos);
int xPartitionUpdate(_tagPartition* partition, void* object, int oldIndex, const xVec3& pos);

int xPartitionGetTrueIdx(const _tagPartition* partition, int x, int y, int z);

/// Does nothing for an object that is not in `from`.
void xPartitionSpaceMove(_tagPartSpace* from, _tagPartSpace* to, const void* object);

inline void xPartitionReset() {}
inline void xPartitionDump(const _tagPartition*, const char*) {}
