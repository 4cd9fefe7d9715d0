#pragma once

/// Cutscenes on the disc. The `CTOC` asset is a count and then a header for each cutscene. A
/// cutscene's `CSN ` asset is never loaded whole: it is a copy of the header and then the data of
/// each entry, all padded to `cutsceneBlockSize`, and then the chunks back to back.

#include "render/camera/xCameraAssets.h"

inline constexpr u32 cutsceneBlockSize = 2048;
inline constexpr u32 cutsceneRecordAlignment = 16;
inline constexpr float cutsceneFramesPerSecond = 30.0f;

/// Followed by the entries, one more offset than chunks, the visibility list and the breaks.
struct xCutsceneInfo {
    be<u32> unused;
    be<u32> assetID;
    be<u32> entryCount;
    be<u32> chunkCount;
    be<u32> largestEntry;
    be<u32> evenBufferSize;  ///< For chunks 0, 2, 4 and so on.
    be<u32> oddBufferSize;
    be<u32> headerSize;  ///< With all that follows.
    be<u32> visibilityCount;
    be<u32> visibilityWords;
    be<u32> breakCount;
    u8 reserved[36] = {};
};
static_assert(sizeof(xCutsceneInfo) == 80);

enum class CutsceneDataType : u32 {
    Model = 1,
    ModelAnimation = 2,
    Camera = 3,
    Morph = 4,
    Audio = 5,
    BlendShapes = 6,
    BlendWeights = 7,
};

/// These share a word with an entry's type.
enum class CutsceneEntryFlag : u32 {
    NoShadow = 0x10000000,
    MergeBones = 0x20000000,   ///< Bone 2 is folded into bone 1.
    ForcedBound = 0x40000000,  ///< Its radius is not its own, so it casts no shadow.
};

/// A model or its blend shapes, read before the cutscene starts.
struct xCutsceneEntryAsset {
    static constexpr u32 typeMask = 0x0FFFFFFF;

    be<u32> typeWord;
    be<u32> assetID;
    be<u32> size;
    be<u32> unused;
};

/// Followed by a bit for each frame, lowest first, in as many words as that takes.
struct xCutsceneVisibility {
    be<u16> atomic;
    be<u16> model;  ///< Counts a chunk's model animations.
    be<u16> lastFrame;
    be<u16> firstFrame;
};

/// A cut. No frame is shown from the last thirtieth of a second before it, where keys blend across.
struct xCutsceneBreak {
    static constexpr s32 wholeScene = -1;

    be<float> time;
    be<s32> index;  ///< A model's ordinal, or `wholeScene`.
};

struct xCutsceneChunkHeader {
    be<float> startTime;
    be<float> endTime;
    be<u32> recordCount;
    be<u32> stamp;  ///< The chunk's number.
};

/// Followed by its data, padded to `cutsceneRecordAlignment`.
struct xCutsceneRecordHeader {
    be<CutsceneDataType> type;
    be<u32> id;  ///< A model or a sound; for a morph or weights, atomic << 16 | model's ordinal.
    be<u32> size;
    be<u32> unused;
};

/// Followed by skeletal keys, timed from the chunk's start. All else is timed from the cutscene's.
struct xCutsceneAnimHdr {
    be<u32> lastLeadingBone;  ///< The translations up to this one move the whole model.
    be<xVec3> rootOffset;
};

/// A camera record is a count and then one of these for each frame.
using xCutsceneCameraKey = zFlyKeyAs<std::endian::big>;

struct xCutsceneVertexRange {
    be<u32> first;
    be<u32> count;
};

/// Followed by the key times, the ranges and, aligned, the values.
struct xCutsceneMorphHeader {
    be<u32> keyCount;
    be<u32> rangeCount;
};

struct xCutsceneMorphTime {
    be<float> time;
    be<u32> unused;
};

/// Followed by the keys: three 16-bit values for each vertex, padded to a multiple of eight.
struct xCutsceneMorphValues {
    enum class Flag : u32 { Doubled = 0x1 };  ///< Each key has as much again, which is not read.

    u8 unused0[6] = {};
    be<u16> vertexCount;
    be<Flags<Flag>> flags;
    be<float> scale;
    u8 unused1[16] = {};
};
static_assert(sizeof(xCutsceneMorphValues) == 32);

/// Followed by the key times, and then each key's weights.
struct xCutsceneWeightsHeader {
    static constexpr u32 maxChannels = 128;

    be<u32> unused;
    be<u32> keyCount;
    be<u32> channelCount;
};

/// Blend shapes are, from byte `firstOffset`, one of these for the base positions and one for each
/// channel's deltas. Each is followed by its ranges and, aligned, three values for each vertex.
struct xCutsceneShapeHeader {
    static constexpr u32 firstOffset = 8;

    be<u32> size;
    be<u32> rangeCount;
    be<u32> unused;
    be<float> scale;  ///< Of 16-bit values; 0 when they are floats.
};
