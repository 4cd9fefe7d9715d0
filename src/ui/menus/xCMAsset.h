#pragma once

/// A `CRDT` asset: the header, then sections up to its size. A section is its header, its presets,
/// and entries up to its size. Places are in screen units, and glyph sizes in pixels.

#include "platform/base/endian.h"
#include "platform/base/vectors.h"

struct xCreditsData {
    static constexpr u32 creditsMagic = 0xBEEEEEEF;
    static constexpr u32 textsAreOffsets = 1;

    be<u32> magic = creditsMagic;
    u8 unused[8] = {};
    be<u32> state = textsAreOffsets;  ///< From the start of the asset.
    be<float> duration;
    be<u32> size;
};
static_assert(sizeof(xCreditsData) == 24);

/// A stretch of an entry's time, in fractions of it.
struct xCMfade {
    be<float> start;
    be<float> end;
};

struct xCMsection {
    be<u32> size;
    u8 unused0[12] = {};
    be<float> startY;  ///< Where texts are as their time begins,
    u8 unused1[4] = {};
    be<float> endY;  ///< and as it ends.
    u8 unused2[8] = {};
    xCMfade fadeIn;
    xCMfade fadeOut;
    be<u32> presetCount;
};
static_assert(sizeof(xCMsection) == 56);

enum class CreditKind : u16 {
    Centered,
    LeftColumns,
    RightColumns,
    InnerColumns,  ///< Both set against the gap.
    Picture,
};

struct xCMpair {
    be<float> x;
    be<float> y;
};

struct xCMcolumn {
    be<u32> fontOrTexture;  ///< The first column's font serves both.
    iColor_tag color;
    xCMpair glyph;  ///< For a picture, its top left corner.
    xCMpair pictureSize;
    xCMpair box;
};

struct xCMpreset {
    u8 unused0[2] = {};
    be<CreditKind> kind;
    u8 unused1[4] = {};
    be<float> columnGap;
    xCMcolumn columns[2];
};
static_assert(sizeof(xCMpreset) == 76);

/// Its texts follow, as a rule.
struct xCMentry {
    be<u32> size;
    be<u32> preset;
    be<float> startTime;  ///< It is drawn at both ends of its time.
    be<float> endTime;
    be<u32> texts[2];  ///< 0 for none.
};
static_assert(sizeof(xCMentry) == 24);
