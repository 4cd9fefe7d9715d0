/*
 * Builds animation files from blocks of data and samples them at a time of playback. A playback
 * time is clamped, then mapped into the raw data according to the file's offset and its reversed
 * or ping-pong flag. One block is evaluated straight into the caller's arrays; a grid is sampled
 * at the same raw time in up to four neighbouring blocks, blended along the first parameter and
 * then the second. The first block stands for the whole grid in bone count, duration and kind.
 */
#include "render/anim/xAnimFile.h"

#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "render/anim/xAnimMemory.h"
#include "render/anim/xAnimPose.h"
#include "render/anim/xMorph.h"

namespace {

// Scratch poses shared by all grid evaluations. The pose that `sampleAt` returns is one of them
// and lasts until the next evaluation, so `xAnimFileEval` copies it out at once.
xAnimPose lowerRow;
xAnimPose upperRow;
xAnimPose neighbour;

float rawDuration(const xAnimRaw& raw) {
    return raw.morph ? xMorphSeqDuration(raw.morph) : iAnimDuration(raw.keys);
}

float playedDuration(const xAnimFile& file, float range) {
    return file.flags.has(AnimFileFlag::PingPong) ? 2.0f * range : range;
}

/// Where a blend parameter lies between the blocks of its axis.
struct GridPosition {
    u32 lower;
    float weight;  ///< Of the next block; 0 at the last one.

    GridPosition(float parameter, u32 size) {
        // With three blocks, 1.25 gives block 1 with weight 0.25, and 5 is held to block 2 with
        // weight 0. That zero weight is what keeps the samplers from reading past the axis.
        const float position = xAnimClamp(parameter, static_cast<float>(size - 1));
        lower = static_cast<u32>(position);
        weight = position - static_cast<float>(lower);
    }
};

/// Samples the blocks of a grid, all at one time.
struct GridSampler {
    const xAnimFile& file;
    float rawTime;
    Flags<AnimEvalFlag> flags;
    u32 count;

    /// A stand-in for a block that is not loaded may have fewer bones than the file.
    void sample(u32 x, u32 y, xAnimPose& pose) const {
        const iAnimSKBHeader* const keys = file.raw[x + y * file.gridSize[0]].keys;
        if (keys) {
            iAnimEval(keys, rawTime, flags, pose.translations, pose.rotations);
        }
        // The scratch pose still holds an earlier sample, so bones that this block did not write
        // must be cleared before blending.
        pose.clear(xAnimEvaluatedBones(iAnimBoneCount(keys), flags), count);
    }

    void blend(xAnimPose& pose, const xAnimPose& target, float weight) const {
        iAnimBlend(weight, 1.0f, nullptr, nullptr, count, pose.translations, pose.rotations,
                   target.translations, target.rotations, pose.translations, pose.rotations);
    }

    void sampleRow(const GridPosition& x, u32 y, xAnimPose& pose) const {
        sample(x.lower, y, pose);
        if (x.weight != 0.0f) {
            sample(x.lower + 1, y, neighbour);
            blend(pose, neighbour, x.weight);
        }
    }

    const xAnimPose& sampleAt(const float* parameters) const {
        // In a 2 by 2 grid, parameters 0.5 and 0.25 mix blocks 0 and 1 half and half, then blocks
        // 2 and 3 likewise, and take a quarter of the second result. The lower row needs a pose of
        // its own while the upper one is sampled; `neighbour` serves both in turn.
        const GridPosition x(parameters[0], file.gridSize[0]);
        const GridPosition y(parameters[1], file.gridSize[1]);
        sampleRow(x, y.lower, lowerRow);
        if (y.weight != 0.0f) {
            sampleRow(x, y.lower + 1, upperRow);
            blend(lowerRow, upperRow, y.weight);
        }
        return lowerRow;
    }
};

}  // namespace

AssetView FindAssetCB(u32 id, const char*) {
    return xSTFindAsset(id);
}

xAnimRaw xAnimRawFromAsset(const AssetView& asset, xAssetLookup lookup) {
    if (xMorphIsSequence(asset)) {
        return {.morph = xMorphSeqSetup(asset, lookup)};
    }
    return {.keys = iAnimFromAsset(asset)};
}

xAnimFile* xAnimFileNew(xAnimRaw raw, const char* name, Flags<AnimFileFlag> flags,
                        xAnimFile** list) {
    return xAnimFileNewBilinear(&raw, name, flags, list, 1, 1);
}

xAnimFile* xAnimFileNewBilinear(const xAnimRaw* raw, const char* name, Flags<AnimFileFlag> flags,
                                xAnimFile** list, u32 gridX, u32 gridY) {
    const u32 blockCount = gridX * gridY;
    flags.set(AnimFileFlag::Bilinear, blockCount > 1);
    flags.set(AnimFileFlag::Morph, raw[0].morph != nullptr);

    // The file and its blocks share one allocation, the blocks right behind the file. They are
    // copied, so the caller's array may go away, but `name` is kept as a pointer and must outlive
    // the file.
    xAnimFile* const file = xAnimAllocate<xAnimFile>(1, blockCount * sizeof(xAnimRaw));
    *file = {
        .name = name,
        .id = xStrHash(name),
        .flags = flags,
        .boneCount = static_cast<u16>(iAnimBoneCount(raw[0].keys)),
        .gridSize = {static_cast<u8>(gridX), static_cast<u8>(gridY)},
        .raw = reinterpret_cast<xAnimRaw*>(file + 1),
    };
    std::uninitialized_copy_n(raw, blockCount, file->raw);
    // Needs the flags already stored in the file, since ping-pong doubles the result.
    file->duration = playedDuration(*file, rawDuration(raw[0]));
    if (list) {
        file->next = *list;
        *list = file;
    }
    return file;
}

float xAnimFileSetZoru(xAnimFile* file, float duration, float offset) {
    constexpr float shortestRange = 0.1f;
    const float whole = rawDuration(file->raw[0]);
    // The offset is limited first, so that some range remains. With 2 seconds of data, an offset
    // of 3 becomes 1.9 and leaves 0.1. An offset of 0.5 with a duration of 5 plays 1.5 seconds, or
    // 3 for ping-pong, as `duration` counts one direction.
    file->zoruOffset = std::min(offset, whole - shortestRange);
    file->duration = playedDuration(*file, std::min(duration, whole - file->zoruOffset));
    return whole;
}

float xAnimFileRawZoru(const xAnimFile* file, float time) {
    const bool onTheWayBack =
        file->flags.has(AnimFileFlag::PingPong) && time > 0.5f * file->duration;
    // For ping-pong with offset 0.5 and duration 3, time 1 shows raw time 1.5, and so does time 2
    // on the way back. The time is not clamped here; `xAnimFileSampleTime` does that first.
    if (file->flags.has(AnimFileFlag::Reversed) || onTheWayBack) {
        return file->zoruOffset + file->duration - time;
    }
    return file->zoruOffset + time;
}

float xAnimFileSampleTime(const xAnimFile* file, float time) {
    return xAnimFileRawZoru(file, xAnimClamp(time, file->duration));
}

void xAnimFileEval(const xAnimFile* file, float time, const float* bilinear,
                   Flags<AnimEvalFlag> flags, xVec3* translations, xQuat* rotations) {
    const u32 count = xAnimEvaluatedBones(file->boneCount, flags);
    if (count == 0) {
        return;
    }
    const float rawTime = xAnimFileSampleTime(file, time);
    // Without parameters a grid plays its first block alone.
    if (!bilinear || !file->flags.has(AnimFileFlag::Bilinear)) {
        iAnimEval(file->raw[0].keys, rawTime, flags, translations, rotations);
        return;
    }
    const xAnimPose& pose = GridSampler{*file, rawTime, flags, count}.sampleAt(bilinear);
    std::copy_n(pose.translations, count, translations);
    std::copy_n(pose.rotations, count, rotations);
}
