#pragma once

/// A `MINF` asset: a tree of models that make up one entity, the animation table that moves them,
/// and named tuning values. The head is followed by its instances, and those by parameters up to
/// the end of the asset.

#include "platform/base/endian.h"

struct xModelAssetInfo {
    static constexpr u32 expectedMagic = fourCC("FNIM");

    be<u32> magic = expectedMagic;
    be<u32> instanceCount;
    be<u32> animTableID;  ///< 0 for none.
    be<u32> unused;
    be<u32> brainID;  ///< Hash of the name of the NPC type that wears this model; 0 for none.
};
static_assert(sizeof(xModelAssetInfo) == 20);

/// The first instance is the root: its flags, parent and bone are not read.
struct xModelAssetInst {
    be<u32> modelID;  ///< A model, or another model-information asset.
    be<u16> flags;    ///< Model instance flags.
    u8 parent = 0;    ///< Index of an earlier instance.
    u8 bone = 0;      ///< Of the parent.
    u8 unused[48] = {};
};
static_assert(sizeof(xModelAssetInst) == 56);

/// The head of a parameter. Its value follows as text, ended and padded with zeros.
struct xModelAssetParam {
    be<u32> nameHash;
    u8 wordCount = 0;  ///< The text has room for three bytes and this many words.

    constexpr u32 recordSize() const { return 8 + 4u * wordCount; }
};
static_assert(sizeof(xModelAssetParam) == 5);
