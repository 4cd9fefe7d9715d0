#pragma once

/// Level geometry in the engine's own form: one clump with all of the level's atomics, and a
/// collision tree over their triangles. It arrives in pieces: clumps first, the tree last.

#include <memory>
#include <span>
#include <vector>

#include "collision/level/xClumpColl.h"

struct RpClump;

struct xJSPNodeInfo {
    u32 node_id = 0;  ///< Its low half is the surface index of the atomic's triangles.
    Flags<LevelRenderFlag> render_flags;
};

struct xJSPHeader {
    char id[4] = {};  ///< Comes first: "JSP" tells this record from a kit world.
    u32 version = 0;
    RpClump* clump = nullptr;
    std::unique_ptr<xClumpCollBSPTree> tree;
    std::vector<xJSPNodeInfo> nodes;  ///< One for each atomic, in the clump's order.

    /// Whether the last piece has been read.
    bool complete() const { return tree != nullptr; }
};

/// Merges one piece into `level`, which is made when null. Nothing points into `piece` afterwards.
/// Returns what is wrong with the piece, or null; a level with a bad piece can only be destroyed.
/// The text lasts until the next piece is read.
[[nodiscard]] const char* xJSP_MultiStreamRead(std::span<u8> piece, xJSPHeader*& level);

void xJSP_Destroy(xJSPHeader* level);
