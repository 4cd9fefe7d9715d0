#pragma once

/// Animation by blending vertex targets. A sequence is an `ANIM` asset:
///
///     header | frame times | frames | models | perhaps the names of the models' assets
///
/// Each model's targets are an `MPHT` asset: a header, and for each target its positions and
/// perhaps its normals, as 16-bit x, y, z padded to a multiple of eight values.

#include "platform/base/endian.h"

inline constexpr u32 morphTargetsPerFrame = 4;

/// The stored value of a normal's component that is 1.
inline constexpr float morphNormalUnit = 16384.0f;

enum class MorphSeqFlag : u32 {
    HasNames = 0x1,
    SetUp = 0x80000000,  ///< Set by the game.
};

struct xMorphSeqAsset {
    static constexpr u32 expectedMagic = 0x5153504D;

    be<u32> magic = expectedMagic;
    be<Flags<MorphSeqFlag>> flags;
    be<u32> frameCount;
    be<u32> modelCount;
};
static_assert(sizeof(xMorphSeqAsset) == 16);

struct xMorphFrameAsset {
    static constexpr u32 noTarget = 0xFFFFFFFF;

    be<u32> modelIndex;
    be<float> lengthRecip;
    be<float> scale;  ///< On top of the targets' own.
    be<u32> unused;
    be<u32> targets[morphTargetsPerFrame] = {noTarget, noTarget, noTarget, noTarget};
    be<s16> startWeights[morphTargetsPerFrame];
    be<s16> endWeights[morphTargetsPerFrame];
};
static_assert(sizeof(xMorphFrameAsset) == 48);

struct xMorphModelAsset {
    be<u32> modelId;
    be<u32> targetsId;  ///< 0 for none.
};

enum class MorphTargetsFlag : u32 { HasNormals = 0x1 };

struct xMorphTargetsAsset {
    u8 unused[6] = {};
    be<u16> vertexCount;
    be<Flags<MorphTargetsFlag>> flags;
    be<float> scale;
    u8 unusedAfter[16] = {};
};
static_assert(sizeof(xMorphTargetsAsset) == 32);

/// How many values the positions of one target take, and its normals likewise.
constexpr u32 xMorphPaddedValueCount(u32 vertexCount) {
    return roundUp(3 * vertexCount, 8);
}
