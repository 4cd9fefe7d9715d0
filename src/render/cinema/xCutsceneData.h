#pragma once

/// A cutscene's header, chunks and blend shapes, checked once as they arrive. What is parsed points
/// into the bytes that it came from.

#include <optional>
#include <span>
#include <vector>

#include "packages/AssetView.h"
#include "render/cinema/xCutsceneAsset.h"

struct iAnimSKBHeader;
struct RpAtomic;
struct xCutsceneEntry;

struct CutsceneVisibility {
    const xCutsceneVisibility* head = nullptr;
    std::span<const be<u32>> bits;

    bool shows(float time) const;
};

struct CutsceneHeader {
    const xCutsceneInfo* info = nullptr;
    std::span<const xCutsceneEntryAsset> entries;
    std::span<const be<u32>> chunkOffsets;
    std::vector<CutsceneVisibility> visibility;
    std::span<const xCutsceneBreak> breaks;

    u32 chunkSize(u32 chunk) const { return chunkOffsets[chunk + 1] - chunkOffsets[chunk]; }
};

/// Nothing when the table has no such cutscene, or its head makes no sense; in the second case the
/// failed check is named through `refuseAsset`.
std::optional<CutsceneHeader> xCutsceneFindHeader(const AssetView& toc, u32 assetID);

/// The atomic that a morph or a set of weights deforms.
struct CutsceneTarget {
    u32 model = 0;
    u32 atomic = 0;

    bool operator==(const CutsceneTarget&) const = default;
};

struct CutsceneChunk {
    struct ModelAnimation {
        u32 modelID;
        u32 recordOrdinal;
        const xCutsceneAnimHdr* head;
        const iAnimSKBHeader* keys;

        // Filled where the chunk first meets the cutscene's models, as it arrives (`iCutscene`).
        RpAtomic* model = nullptr;              ///< Null when neither cutscene nor scene has it.
        const xCutsceneEntry* entry = nullptr;  ///< Null for a model of the scene's.
        u32 leadingBones = 0;  ///< Whose translations move the whole model; never above its bones.
    };

    struct Morph {
        CutsceneTarget target;
        std::span<const xCutsceneMorphTime> times;
        std::span<const xCutsceneVertexRange> ranges;
        std::span<const be<s16>> values;
        std::size_t valuesPerKey;
        float scale;
    };

    struct Weights {
        CutsceneTarget target;
        std::span<const be<float>> times;
        std::span<const be<float>> weights;
        u32 channelCount;
    };

    struct Audio {
        u32 soundID;
        std::span<const u8> data;
    };

    float startTime = 0.0f;
    float endTime = 0.0f;
    u32 stamp = 0;
    std::vector<ModelAnimation> animations;
    std::vector<std::span<const xCutsceneCameraKey>> cameraPaths;
    std::vector<Morph> morphs;
    std::vector<Weights> weights;
    std::vector<Audio> audio;
};

/// Nothing for a damaged chunk, whose failed check is named through `refuseAsset`. Records of
/// unknown types are passed over.
std::optional<CutsceneChunk> xCutsceneParseChunk(std::span<u8> bytes);

/// Positions or deltas for the vertices of some ranges.
struct CutsceneShape {
    std::vector<xCutsceneVertexRange> ranges;
    std::vector<xVec3> values;
};

/// The base and then each channel's deltas, as far as they are sound. These are copies.
std::vector<CutsceneShape> xCutsceneParseShapes(std::span<u8> bytes);

/// Ranges that lie outside `vertices` are left out.
void xCutsceneApplyMorph(const CutsceneChunk::Morph& morph, float time, std::span<xVec3> vertices);
void JDeltaEval(const CutsceneChunk::Weights& weights, std::span<const CutsceneShape> shapes,
                float time, std::span<xVec3> vertices);
