#pragma once

/// What a state plays: one block of animation data, or a grid of blocks that two parameters blend.

#include "render/anim/iAnim.h"

struct xMorphSeq;

/// A checked block of animation data: skeletal keys, a morph sequence, or nothing.
struct xAnimRaw {
    iAnimSKBHeader* keys = nullptr;
    const xMorphSeq* morph = nullptr;

    explicit operator bool() const { return keys || morph; }
};

/// Finds an asset that animation data refers to. The name is given where the data has it.
using xAssetLookup = AssetView (*)(u32 id, const char* name);

/// Looks in the open packages, by identifier alone.
AssetView FindAssetCB(u32 id, const char* name);

/// The data of an `ANIM` asset; nothing for no asset and, with a report, for a damaged one.
xAnimRaw xAnimRawFromAsset(const AssetView& asset, xAssetLookup lookup = FindAssetCB);

enum class AnimFileFlag : u32 {
    Reversed = 0x1000,
    PingPong = 0x2000,  ///< Forward and then backward, which doubles the duration.
    Bilinear = 0x4000,
    Morph = 0x8000,
};

struct xAnimFile {
    xAnimFile* next = nullptr;
    const char* name = nullptr;
    u32 id = 0;
    Flags<AnimFileFlag> flags;
    float duration = 0.0f;
    float zoruOffset = 0.0f;  ///< Where the played range starts in the raw data.
    u16 boneCount = 0;
    u8 gridSize[2] = {1, 1};
    xAnimRaw* raw = nullptr;  ///< The grid's blocks, the first parameter varying fastest.
};

/// Both push the file on `*list` if that is given. The blocks of a grid have the same bones.
xAnimFile* xAnimFileNew(xAnimRaw raw, const char* name, Flags<AnimFileFlag> flags = {},
                        xAnimFile** list = nullptr);
xAnimFile* xAnimFileNewBilinear(const xAnimRaw* raw, const char* name, Flags<AnimFileFlag> flags,
                                xAnimFile** list, u32 gridX, u32 gridY);

/// Restricts playback to a range of the raw data, whose whole duration it returns.
float xAnimFileSetZoru(xAnimFile* file, float duration, float offset);

/// The time in the raw data that shows at a time of playback.
float xAnimFileRawZoru(const xAnimFile* file, float time);

/// The time in the raw data at which `xAnimFileEval` samples a time of playback.
float xAnimFileSampleTime(const xAnimFile* file, float time);

/// Samples the file's bones. `bilinear` is the position in the grid, in blocks, and may be null.
void xAnimFileEval(const xAnimFile* file, float time, const float* bilinear,
                   Flags<AnimEvalFlag> flags, xVec3* translations, xQuat* rotations);
